#include "resources/Pictures.h"

#include <memory>

// The picture files are compiled into the co2gui library (resources/Pictures.cmake).
// A static library does not run its resource initializer by itself, so the
// first open registers it.
static void ensurePictureResources() {
  static const bool once = [] {
    Q_INIT_RESOURCE(pictures);
    return true;
  }();
  (void)once;
}

namespace Pictures {

namespace {

Opener& opener() {
  static Opener o;
  return o;
}

// One slot per picture: empty until an open yields a picture, then held for
// the rest of the run and never replaced.
const QPixmap* openOnce(std::unique_ptr<QPixmap>& slot, const char* fileName) {
  if (slot) return slot.get();
  const QString name = QString::fromLatin1(fileName);
  QPixmap picture = opener() ? opener()(name) : OpenFromResources(name);
  if (picture.isNull()) return nullptr;
  slot = std::make_unique<QPixmap>(std::move(picture));
  return slot.get();
}

}  // namespace

void SetOpener(Opener o) { opener() = std::move(o); }

QPixmap OpenFromResources(const QString& fileName) {
  ensurePictureResources();
  return QPixmap(QStringLiteral(":/pictures/") + fileName);
}

#define CO2_PICTURE(accessor, file)          \
  const QPixmap* accessor() {                \
    static std::unique_ptr<QPixmap> slot;    \
    return openOnce(slot, file);             \
  }

CO2_PICTURE(tau1, "tau1.jpg")
CO2_PICTURE(delta1, "delta1.jpg")
CO2_PICTURE(pressure1, "pressure1.JPG")
CO2_PICTURE(fugacity1, "fugacity1.JPG")
CO2_PICTURE(helmholtz1, "helmholtz1.JPG")
CO2_PICTURE(enthalpy1, "enthalpy1.JPG")
CO2_PICTURE(entropy1, "entropy1.JPG")
CO2_PICTURE(energy1, "energy1.JPG")
CO2_PICTURE(cv1, "cv1.JPG")
CO2_PICTURE(cp1, "cp1.JPG")
CO2_PICTURE(cp2, "cp2.JPG")
CO2_PICTURE(joule1, "joule.JPG")
CO2_PICTURE(sound1, "sound.JPG")
CO2_PICTURE(Logo10, "Logo10.jpg")
CO2_PICTURE(Liquid2, "Liquid2.jpg")
CO2_PICTURE(Vapour2, "Vapour2.jpg")
CO2_PICTURE(gibbs1, "gibbs.JPG")
CO2_PICTURE(sat1, "sat1.JPG")
CO2_PICTURE(sat2, "sat2.JPG")
CO2_PICTURE(sat3, "sat3.JPG")

#undef CO2_PICTURE

}  // namespace Pictures

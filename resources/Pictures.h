// The twenty pictures the windows show, each opened once from the
// application's resources by its file name and held for the rest of the run.
// An accessor returns nullptr while opening yields nothing and tries again at
// the next request.
#pragma once

#include <QPixmap>
#include <QString>
#include <functional>

namespace Pictures {

const QPixmap* tau1();        // "tau1.jpg"
const QPixmap* delta1();      // "delta1.jpg"
const QPixmap* pressure1();   // "pressure1.JPG"
const QPixmap* fugacity1();   // "fugacity1.JPG"
const QPixmap* helmholtz1();  // "helmholtz1.JPG"
const QPixmap* enthalpy1();   // "enthalpy1.JPG"
const QPixmap* entropy1();    // "entropy1.JPG"
const QPixmap* energy1();     // "energy1.JPG"
const QPixmap* cv1();         // "cv1.JPG"
const QPixmap* cp1();         // "cp1.JPG"
const QPixmap* cp2();         // "cp2.JPG"
const QPixmap* joule1();      // "joule.JPG"
const QPixmap* sound1();      // "sound.JPG"
const QPixmap* Logo10();      // "Logo10.jpg"
const QPixmap* Liquid2();     // "Liquid2.jpg"
const QPixmap* Vapour2();     // "Vapour2.jpg"
const QPixmap* gibbs1();      // "gibbs.JPG"
const QPixmap* sat1();        // "sat1.JPG"
const QPixmap* sat2();        // "sat2.JPG"
const QPixmap* sat3();        // "sat3.JPG"

// How a picture is opened by file name (default: from the application's
// resources). Tests replace it to count opens or to make a file missing.
using Opener = std::function<QPixmap(const QString& fileName)>;
void SetOpener(Opener opener);  // empty: the resources again
QPixmap OpenFromResources(const QString& fileName);

}  // namespace Pictures

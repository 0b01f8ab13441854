/*
 * Shows a widget's top-level window, lets it paint, and saves a grab of it as a PNG in CO2_PNG_DIR
 * or the current directory.
 */
#include "RenderPng.h"

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QTest>

namespace Gui::Test {

QString RenderToPng(QWidget* w, const QString& baseName) {
  // A null widget gives an empty path, as a failed save does.
  if (!w) return QString();
  QWidget* window = w->window();
  if (!window->isVisible()) window->show();
  (void)QTest::qWaitForWindowExposed(window, 2000);
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();

  QString dir = qEnvironmentVariable("CO2_PNG_DIR");
  if (dir.isEmpty()) dir = QDir::currentPath();
  QDir().mkpath(dir);
  const QString path = QDir(dir).filePath(baseName + QStringLiteral(".png"));
  const QPixmap shot = window->grab();
  return shot.save(path, "PNG") ? path : QString();
}

}  // namespace Gui::Test

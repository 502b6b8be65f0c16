// Built against utils, geometry and CommonObjects by the qt_boundary tests:
// it must not compile, because those folders carry no Qt include path.
#include <QString>

QString QtBoundaryProbe() {
    return QString();
}

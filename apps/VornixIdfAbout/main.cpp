// VornixIdfAbout: connects to Vornix like the import program and shows the
// About details instead of the import dialog.
#include <QApplication>

#include "cad/LaunchIdfImport.h"
#include "platform/qt/QtServices.h"

int main(int argc, char** argv) {
    QApplication App(argc, argv);
    InstallQtServices();
    try {
        LaunchIdfImport(true);
    } catch (...) {
        // Ends without a message, but not as a success.
        return 1;
    }
    return 0;
}

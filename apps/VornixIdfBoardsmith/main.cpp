// VornixIdfBoardsmith: imports an IDF board into Vornix through the import dialog.
#include <QApplication>

#include "cad/LaunchIdfImport.h"
#include "platform/qt/QtServices.h"

int main(int argc, char** argv) {
    QApplication App(argc, argv);
    InstallQtServices();
    try {
        LaunchIdfImport(false);
    } catch (...) {
        // Ends without a message, but not as a success.
        return 1;
    }
    return 0;
}

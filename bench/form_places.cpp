// A developer's tool: shows one form on the desktop, gives the window manager
// time to frame it, closes it the way that stores its position, and prints
// the stored position before and after and where the frame stood. Run it a
// few times in a row under a window manager: a form that comes back where it
// was prints the same corner every run.
//
//   form_places import|newecad|searchpath|xref [BOARD_FILE]
//
// The settings are the user's (VORNIX_IDF_SETTINGS chooses another file).
// The import dialog needs a board file; its board choice is answered with it.
#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <iostream>
#include <string>

#include "dialog/FormLauncher.h"
#include "dialog/IdfImportFormV4.h"
#include "dialog/NewEcadAssyForm.h"
#include "dialog/OrderedPaths.h"
#include "dialog/PartXref.h"
#include "platform/qt/QtServices.h"
#include "tests/support/ScriptedPrompts.h"
#include "utils/GetRegInfoExt.h"

namespace {

constexpr int kSettleMs = 1500;

struct TStoredNames {
    const char* Left;
    const char* Top;
};

std::string Stored(TGetInfoFromRegistry& Reg, const TStoredNames& Names) {
    return std::to_string(Reg.GetIntegerFromRegistryExt(Names.Left, -1)) + "," +
           std::to_string(Reg.GetIntegerFromRegistryExt(Names.Top, -1));
}

// Once the form has been on the screen for a while: prints where it stands,
// then closes it with Close.
void AfterSettling(TModalForm& Form, std::function<void()> Close) {
    QTimer::singleShot(kSettleMs, &Form, [&Form, Close] {
        const QRect frame = Form.frameGeometry(), client = Form.geometry();
        std::cout << "frame " << frame.x() << "," << frame.y() << "  client " << client.x() << ","
                  << client.y() << "  stored as " << Form.WindowPosition().x() << ","
                  << Form.WindowPosition().y() << "\n";
        Close();
    });
}

int Usage() {
    std::cerr << "usage: form_places import|newecad|searchpath|xref [BOARD_FILE]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    QApplication App(argc, argv);
    InstallQtServices();
    if (argc < 2) return Usage();
    const std::string Which = argv[1];
    TGetInfoFromRegistry Reg;
    Reg.SetKey("Vornix\\IDF");

    if (Which == "newecad") {
        const TStoredNames Names{"NewEcadFormLeft", "NewEcadFormTop"};
        std::cout << "stored before " << Stored(Reg, Names) << "\n";
        {
            TNewEcadAssy Form(&Reg);
            AfterSettling(Form, [&Form] { Form.CloseModal(mrCancel); });
            Form.ShowModal();
        } // stores its position as it goes
        std::cout << "stored after  " << Stored(Reg, Names) << "\n";
    } else if (Which == "searchpath") {
        const TStoredNames Names{"SearchPathFormLeft", "SearchPathFormTop"};
        std::cout << "stored before " << Stored(Reg, Names) << "\n";
        TSearchPath Form;
        Form.SetReg(&Reg);
        Form.SetFileName("board");
        Form.SetPathListExt(".sp");
        AfterSettling(Form, [&Form] { Form.findChild<QPushButton*>("OkButton")->click(); });
        Form.ShowModal();
        std::cout << "stored after  " << Stored(Reg, Names) << "\n";
    } else if (Which == "xref") {
        const TStoredNames Names{"XrefFormLeft", "XrefFormTop"};
        std::cout << "stored before " << Stored(Reg, Names) << "\n";
        TPartXrefForm Form;
        Form.SetReg(&Reg);
        Form.SetPartExt(".VX_PRT");
        Form.SetAssyExt(".VX_ASM");
        Form.SetPartXrefExt(".xrf");
        AfterSettling(Form, [&Form] { Form.CloseModal(mrCancel); });
        Form.ShowModal();
        std::cout << "stored after  " << Stored(Reg, Names) << "\n";
    } else if (Which == "import") {
        if (argc < 3) return Usage();
        const TStoredNames Names{"ImportFormLeft", "ImportFormTop"};
        std::cout << "stored before " << Stored(Reg, Names) << "\n";
        ScopedPrompts Prompts;
        Prompts->ExpectOpenFile(std::string(argv[2]));
        auto Form = TIdfImportFormV4::CreateForm<TIdfImportFormV4>();
        Form->FReg = &Reg;
        Form->FPartExt = ".VX_PRT";
        Form->FAssyExt = ".VX_ASM";
        TIdfImportFormV4* Shown = Form.get();
        AfterSettling(*Form, [Shown] {
            Shown->SetRegSettings();
            Shown->CloseModal(mrCancel);
        });
        Form->ShowModal();
        Form.reset();
        std::cout << "stored after  " << Stored(Reg, Names) << "\n";
    } else {
        return Usage();
    }
    return 0;
}

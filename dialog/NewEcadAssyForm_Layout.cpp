// The New ECAD Assembly form's controls and event table.
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "dialog/NewEcadAssyForm.h"

void TNewEcadAssy::BuildLayout() {
    setObjectName("NewEcadAssy");
    setWindowTitle("New ECAD Assembly");
    resize(384, 185);
    // Buttons are not auto-default, so pressing Enter in an edit presses none of them.
    auto button = [this](const char* name, const char* caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        return b;
    };
    Label1 = new QLabel("New ECAD Assembly Path", this);
    Label1->setObjectName("Label1");
    AssembyPath = new QLineEdit(this);
    AssembyPath->setObjectName("AssembyPath");
    AssembyPath->setToolTip("Double click to select the New Assembly directory");
    AssemblyPathBrowse = button("AssemblyPathBrowse", "...");
    AssemblyPathBrowse->setToolTip("Browse for the New Assembly directory");
    AssemblyPathBrowse->setFixedWidth(32);
    Label2 = new QLabel("Board Name", this);
    Label2->setObjectName("Label2");
    Boardname = new QLineEdit(this);
    Boardname->setObjectName("Boardname");
    Boardname->setToolTip("Enter the Board Name");
    Button1 = button("Button1", "OK");
    Button2 = button("Button2", "Cancel");
    Button3 = button("Button3", "Help");

    // Row 1 pairs the path edit with the narrow browse button; the other rows span both columns.
    auto* grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0, 1, 2);
    grid->addWidget(AssembyPath, 1, 0);
    grid->addWidget(AssemblyPathBrowse, 1, 1);
    grid->addWidget(Label2, 2, 0, 1, 2);
    grid->addWidget(Boardname, 3, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    // The leading stretch pushes the three buttons to the right.
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    buttons->addWidget(Button3);
    // The empty row 4 takes any extra height, so the buttons stay at the bottom.
    grid->setRowStretch(4, 1);
    grid->addLayout(buttons, 5, 0, 1, 2);

    using F = TNewEcadAssy;
    using enum TFormEvent;
    // The path edit's double click goes through the base form's event filter. Cancel has no
    // handler and only closes with mrCancel, Help has no result and leaves the form open, and OK's
    // mrOk is set before Button1Click runs, which may clear it.
    WireEvents<F>({
        {AssembyPath, DblClick, &F::AssembyPathDblClick},
        {AssemblyPathBrowse, Click, &F::AssemblyPathBrowseClick},
        {Button1, Click, &F::Button1Click, mrOk},
        {Button2, Click, nullptr, mrCancel},
        {Button3, Click, &F::Button3Click},
    });
}

/*
 * Routes the dialog's editor forms through a replaceable launcher. FormLauncher returns the
 * launcher installed by SetFormLauncher, or a built-in one that opens the real forms when none is
 * set.
 */
#include "dialog/FormLauncher.h"

namespace {

class TDefaultFormLauncher : public IFormLauncher {
  public:
    std::optional<std::vector<std::string>> EditSearchPaths(QWidget* owner,
                                                            const TSearchPathEditRequest& request) override {
        return RunSearchPathEditor(owner, request);
    }
    std::optional<std::string> EditXref(QWidget* owner, const TXrefEditRequest& request) override {
        return RunXrefEditor(owner, request);
    }
};

std::shared_ptr<IFormLauncher>& CurrentLauncher() {
    static std::shared_ptr<IFormLauncher> launcher;
    return launcher;
}

} // namespace

std::optional<TNewEcadAssyAnswer> IFormLauncher::NewEcadAssy(QWidget* owner,
                                                             const TNewEcadAssyRequest& request) {
    return RunNewEcadAssyForm(owner, request);
}

IFormLauncher& FormLauncher() {
    static TDefaultFormLauncher defaultLauncher;
    if (CurrentLauncher()) return *CurrentLauncher();
    return defaultLauncher;
}

void SetFormLauncher(std::shared_ptr<IFormLauncher> launcher) {
    // Passing nil brings back the built-in launcher. A reference taken from FormLauncher stays
    // valid only while its launcher is still held.
    CurrentLauncher() = std::move(launcher);
}

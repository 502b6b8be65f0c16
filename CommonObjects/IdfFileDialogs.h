#pragma once
// The file-open and file-save dialogs that the IDF model keeps between uses:
// their settings (folder, name, filter, title) stay as the last user left
// them, and Execute asks the process-wide prompts.
#include <optional>
#include <string>

#include "platform/Prompts.h"

class TFileDialog {
  public:
    virtual ~TFileDialog() = default;

    std::string InitialDir;
    std::string FileName; // proposed name before Execute, the chosen file after it
    std::string Filter;   // "description|patterns|description|patterns..."
    int FilterIndex = 1;  // 1-based; 0 selects the first filter as well
    std::string Title;
    std::string DefaultExt;

    // Shows the dialog; true and FileName set when the user chose a file.
    virtual bool Execute() = 0;

  protected:
    TFileDialogOptions Options() const;
    // Takes the user's answer: FileName set and true when a file was chosen.
    bool Take(const std::optional<std::string>& chosen);
};

class TOpenDialog : public TFileDialog {
  public:
    bool Execute() override;
};

class TSaveDialog : public TFileDialog {
  public:
    bool Execute() override;
};

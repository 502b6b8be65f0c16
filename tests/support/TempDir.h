#pragma once
// A temporary folder removed with everything in it when the object goes.
#include <string>

class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    // The folder, with a trailing '/'.
    const std::string& Path() const { return FPath; }
    // Path() + name.
    std::string File(const std::string& name) const { return FPath + name; }
    // Writes a file (creating its folders); returns its path.
    std::string Write(const std::string& name, const std::string& content) const;
    // The whole content of a file in the folder ("" when it cannot be read).
    std::string Read(const std::string& name) const;
    // Creates a sub-folder; returns its path with a trailing '/'.
    std::string MakeDir(const std::string& name) const;

    // Called with the folder just before it is removed, when set (the tests
    // that write STEP check every file written).
    static void (*BeforeRemove)(const std::string& folder);

  private:
    std::string FPath;
};

// The whole content of the file at path, as bytes ("" when it cannot be read).
std::string ReadFileText(const std::string& path);

// Saving never costs the file that was there: a save that cannot be made
// raises with the system's reason and leaves the old file byte for byte and
// no temporary file; names are used byte for byte; colours are written as
// the sRGB bytes they are.
#include "VornixTestUtil.h"

#include "vornix/FileReplace.h"
#include "vornix/VornixInspect.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <regex>
#include <array>
#include <set>

using namespace vxtest;

namespace {

namespace fs = std::filesystem;

std::set<std::string> FilesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// The message of the EOleException that call raises ("" when none).
template <class Fn> std::string FailureOf(Fn call) {
    try {
        call();
    } catch (const EOleException& e) {
        return e.what();
    }
    return "";
}

// Limits the size of files this process writes; the write past it fails
// with the system's "File too large", as a full disk fails with "No space
// left on device".
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        FOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &FOld);
        rlimit limit = FOld;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &FOld);
        std::signal(SIGXFSZ, FOldHandler);
    }

  private:
    rlimit FOld{};
    void (*FOldHandler)(int);
};

TEST(VornixSaving, AFailedSaveKeepsTheOldFileAndSaysWhy) {
    TempDir folder;
    auto root = NewRoot();
    auto first = Supports<IVXSession>(MakeBlock(root, "Block"));
    first->SaveAs(Variant(folder.Path()), "Block");
    const std::string file = folder.File("Block.VX_PRT");
    const std::string before = ReadFileText(file);
    ASSERT_FALSE(before.empty());

    auto other = root->NewPart("Block", 0);
    auto sketch = other->Sketches()->Add(0, XyPlane(other), "Big");
    sketch->Figures()->AddCircle(0, 0, Variant(3.0));
    Boss(other, sketch, 1.0, false);
    auto session = Supports<IVXSession>(other);

    // A read-only file is not replaced, whoever runs the save.
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(FailureOf([&] { session->SaveAs(Variant(folder.Path()), "Block"); }),
              "Cannot write the file " + file + ": Permission denied");
    EXPECT_EQ(ReadFileText(file), before);
    EXPECT_EQ(FilesIn(folder.Path()), std::set<std::string>{"Block.VX_PRT"});

    // A write that runs out of room.
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
    {
        FileSizeLimit limit(1000);
        EXPECT_EQ(FailureOf([&] { session->SaveAs(Variant(folder.Path()), "Block"); }),
                  "Cannot write the file " + file + ": File too large");
    }
    EXPECT_EQ(ReadFileText(file), before);
    EXPECT_EQ(FilesIn(folder.Path()), std::set<std::string>{"Block.VX_PRT"});

    // A folder entry of the file's name that is no file.
    fs::create_directory(folder.File("Sub.VX_PRT"));
    EXPECT_EQ(FailureOf([&] { session->SaveAs(Variant(folder.Path()), "Sub"); }),
              "Cannot write the file " + folder.File("Sub.VX_PRT") + ": Is a directory");

    // Once it can be written, it is, keeping the file's permissions.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    session->SaveAs(Variant(folder.Path()), "Block");
    EXPECT_NEAR(ReadStepSummary(file).Volume, 3.141592653589793 * 9, 1e-6);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(FilesIn(folder.Path()), (std::set<std::string>{"Block.VX_PRT", "Sub.VX_PRT"}));
}

TEST(VornixSaving, AStaleTemporaryFileBesideTheTargetIsLeftAndTheSaveStillMade) {
    TempDir folder;
    const std::string stale = folder.Write("Block.VX_PRT.part~", "left by a save that was killed\n");
    auto root = NewRoot();
    auto session = Supports<IVXSession>(MakeBlock(root, "Block"));
    session->SaveAs(Variant(folder.Path()), "Block");
    session->SaveAs(Variant(folder.Path()), "Block"); // and replacing the file
    EXPECT_NEAR(ReadStepSummary(folder.File("Block.VX_PRT")).Volume, 1.0, 1e-9);
    EXPECT_EQ(ReadFileText(stale), "left by a save that was killed\n");
    EXPECT_EQ(FilesIn(folder.Path()), (std::set<std::string>{"Block.VX_PRT", "Block.VX_PRT.part~"}));
}

// A writer that cannot make the content, or throws while making it, leaves
// the old file (or none) and no temporary file.
TEST(VornixSaving, AWriterThatFailsOrThrowsLeavesNoTemporaryFile) {
    TempDir folder;
    const std::string fresh = folder.File("New.VX_PRT");
    const std::string old = folder.Write("Old.VX_PRT", "old content\n");
    const std::function<bool(std::ostream&)> failing[] = {[](std::ostream& out) {
                                                              out << "half";
                                                              return false;
                                                          },
                                                          [](std::ostream& out) -> bool {
                                                              out << "half";
                                                              throw std::runtime_error("the writer broke");
                                                          }};
    for (const auto& write : failing) {
        for (const std::string& path : {fresh, old})
            EXPECT_ANY_THROW(vornix::ReplaceFile(path, write)) << path;
        EXPECT_EQ(FilesIn(folder.Path()), std::set<std::string>{"Old.VX_PRT"});
        EXPECT_EQ(ReadFileText(old), "old content\n");
    }
}

TEST(VornixSaving, AFolderThatCannotBeWrittenGivesItsReason) {
    if (geteuid() == 0) GTEST_SKIP() << "the superuser writes into any folder";
    TempDir folder;
    const std::string locked = folder.MakeDir("locked");
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    auto root = NewRoot();
    auto session = Supports<IVXSession>(MakeBlock(root, "Block"));
    EXPECT_EQ(FailureOf([&] { session->SaveAs(Variant(locked), "Block"); }),
              "Cannot write the file " + locked + "Block.VX_PRT: Permission denied");
    fs::permissions(locked, fs::perms::owner_all);
    EXPECT_TRUE(fs::is_empty(locked));
}

TEST(VornixSaving, NamesThatAreNotUtf8AreUsedByteForByte) {
    TempDir folder;
    auto root = NewRoot();
    const std::string name = "RECT\xC9MM";
    auto session = Supports<IVXSession>(MakeBlock(root, name));
    session->SaveAs(Variant(folder.Path()), name);
    EXPECT_EQ(FilesIn(folder.Path()), std::set<std::string>{name + ".VX_PRT"});
    EXPECT_NEAR(ReadStepSummary(folder.File(name + ".VX_PRT")).Volume, 1.0, 1e-9);
}

// The COLOUR_RGB triples of a STEP file, in file order.
std::vector<std::array<double, 3>> RgbColours(const std::string& text) {
    std::vector<std::array<double, 3>> found;
    const std::regex rgb(R"(COLOUR_RGB\('[^']*',([-0-9.E+]+),([-0-9.E+]+),([-0-9.E+]+)\))");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), rgb); it != std::sregex_iterator(); ++it)
        found.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3])});
    return found;
}

void ExpectBytes(const std::array<double, 3>& rgb, int r, int g, int b) {
    EXPECT_NEAR(rgb[0], r / 255.0, 1e-6);
    EXPECT_NEAR(rgb[1], g / 255.0, 1e-6);
    EXPECT_NEAR(rgb[2], b / 255.0, 1e-6);
}

TEST(VornixSaving, ColoursAreWrittenAsTheirSrgbBytes) {
    TempDir folder;
    auto root = NewRoot();
    auto part = MakeBlock(root, "Green");
    part->Colour(0x3AC556); // TColor $00BBGGRR: red 86, green 197, blue 58
    auto session = Supports<IVXSession>(part);
    session->SaveAs(Variant(folder.Path()), "Green");
    session->Close(false);
    const std::string partFile = folder.File("Green.VX_PRT");
    auto colours = RgbColours(ReadFileText(partFile));
    ASSERT_EQ(colours.size(), 1u);
    ExpectBytes(colours[0], 86, 197, 58);

    // An occurrence's colour in an assembly, and the part's own colour carried along.
    auto assembly = root->NewAssembly("Top");
    auto occurrences = assembly->RootOccurrence()->Occurrences();
    occurrences->Add(Variant(partFile), nullptr)->Colour(0x102030); // red 48, green 32, blue 16
    occurrences->Add(Variant(partFile), nullptr);
    Supports<IVXSession>(assembly)->SaveAs(Variant(folder.Path()), "Top");
    const TVxStepSummary summary = ReadStepSummary(folder.File("Top.VX_ASM"));
    ASSERT_EQ(summary.Components.size(), 2u);
    EXPECT_EQ(summary.Components[0].Colour, 0x102030);
    EXPECT_EQ(summary.Components[1].Colour, 0x3AC556);
    bool sawOccurrenceColour = false;
    for (const auto& rgb : RgbColours(ReadFileText(folder.File("Top.VX_ASM"))))
        if (std::fabs(rgb[0] - 48 / 255.0) < 1e-6) {
            ExpectBytes(rgb, 48, 32, 16);
            sawOccurrenceColour = true;
        }
    EXPECT_TRUE(sawOccurrenceColour);
}

} // namespace

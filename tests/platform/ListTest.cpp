// String lists and object lists.
#include <gtest/gtest.h>

#include "platform/Classes.h"
#include "platform/SysUtils.h"
#include "tests/support/TempDir.h"

namespace {

// Builds a list in the given order, for compact test setup.
TStringList Make(std::initializer_list<const char*> lines) {
    TStringList l;
    for (const char* s : lines)
        l.Add(s);
    return l;
}

// Each rejected index, whether negative or at or past Count, throws EListError whose message
// carries that index. Insert alone accepts Count, as an append.
TEST(TStringList, IndexErrorsCarryTheIndex) {
    TStringList l = Make({"a", "b"});
    for (int bad : {-1, 2, 5}) {
        try {
            (void)l[bad];
            ADD_FAILURE() << "no error for " << bad;
        } catch (const EListError& e) {
            EXPECT_EQ(e.Message(), "List index out of bounds (" + std::to_string(bad) + ")");
        }
    }
    EXPECT_THROW(l.Put(2, "x"), EListError);
    EXPECT_THROW(l.Delete(2), EListError);
    EXPECT_THROW(l.Insert(3, "x"), EListError);
    EXPECT_THROW(l.Exchange(0, 2), EListError);
    EXPECT_THROW(l.Objects(-1), EListError);
    l.Insert(2, "c"); // Count is a valid insertion point
    EXPECT_EQ(l.ToVector(), (std::vector<std::string>{"a", "b", "c"}));
}

// Trace: a b c d, then z a b c d, then z a c d, then a z c d, then a z c D, and Move(0, 3) gives z
// c D a. The default IndexOf ignores case.
TEST(TStringList, EditingOperations) {
    TStringList l = Make({"a", "b", "c"});
    EXPECT_EQ(l.Add("d"), 3);
    l.Insert(0, "z");
    l.Delete(2);
    l.Exchange(0, 1);
    l.Put(3, "D");
    l.Move(0, 3);
    EXPECT_EQ(l.ToVector(), (std::vector<std::string>{"z", "c", "D", "a"}));
    EXPECT_EQ(l.IndexOf("d"), 2); // case-insensitive
    EXPECT_EQ(l.IndexOf("q"), -1);
    l.SetCaseSensitive(true);
    EXPECT_EQ(l.IndexOf("d"), -1);
}

// Text ends every line with CRLF, the last included. SetText splits on LF, CRLF or lone CR, and a
// final break adds no empty line, though "\n" alone gives one empty line.
TEST(TStringList, TextJoinsWithCrLfAndSplitsAnyLineBreak) {
    TStringList l = Make({"a", "", "b"});
    EXPECT_EQ(l.Text(), "a\r\n\r\nb\r\n");
    l.SetText("x\ny\r\nz\rw");
    EXPECT_EQ(l.ToVector(), (std::vector<std::string>{"x", "y", "z", "w"}));
    l.SetText("one\r\n");
    EXPECT_EQ(l.Count(), 1);
    l.SetText("");
    EXPECT_EQ(l.Count(), 0);
    l.SetText("\n");
    EXPECT_EQ(l.ToVector(), (std::vector<std::string>{""}));
}

// Items with a space, comma or quote are quoted, with inner quotes doubled. A lone empty item is
// written as "", but a trailing empty item is just the final comma.
TEST(TStringList, CommaTextQuotesWhereNeeded) {
    EXPECT_EQ(Make({"a", "b c", "d,e", "f\"g", ""}).CommaText(), "a,\"b c\",\"d,e\",\"f\"\"g\",");
    EXPECT_EQ(Make({""}).CommaText(), "\"\"");
    EXPECT_EQ(Make({}).CommaText(), "");
}

// Unquoted spaces separate items like commas, and the spaces around items are dropped. An unclosed
// quote runs to the end, and text after a closing quote starts a new item.
TEST(TStringList, CommaTextParsing) {
    struct TCase {
        const char* Text;
        std::vector<std::string> Items;
    };
    const TCase cases[] = {
        {"\"BOARD_FILE\",\"3.0\",\"Sample Board\"", {"BOARD_FILE", "3.0", "Sample Board"}},
        {"\"0\",\"1,5\",\"2,25\"", {"0", "1,5", "2,25"}},
        {"a b,c", {"a", "b", "c"}},
        {" a , b ", {"a", "b"}},
        {"a,,b", {"a", "", "b"}},
        {"a,", {"a", ""}},
        {"\"x\"\"y\"", {"x\"y"}},
        {"\"unclosed", {"unclosed"}},
        {"\"ab\"cd", {"ab", "cd"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        TStringList l;
        l.SetCommaText(c.Text);
        EXPECT_EQ(l.ToVector(), c.Items) << c.Text;
    }
}

// Sorting ignores case and Add returns the insert position. A duplicate "APPLE" returns the
// existing index 0 without adding, so the count is 3 + banana = 4. Insert is refused on a sorted
// list, and dupError makes a duplicate Add throw.
TEST(TStringList, SortedListsInsertInOrderAndIgnoreDuplicates) {
    TStringList l = Make({"pear", "Apple", "fig"});
    l.SetSorted(true);
    EXPECT_EQ(l.ToVector(), (std::vector<std::string>{"Apple", "fig", "pear"}));
    EXPECT_EQ(l.Add("banana"), 1);
    EXPECT_EQ(l.Add("APPLE"), 0);
    EXPECT_EQ(l.Count(), 4);
    EXPECT_THROW(l.Insert(0, "x"), EListError);
    l.SetDuplicates(dupError);
    EXPECT_THROW(l.Add("fig"), EListError);
    EXPECT_EQ(l.IndexOf("PEAR"), 3);
}

// Name and value split at the first '=' and names match regardless of case. SetValue with an empty
// value deletes the line, and an unknown name is appended.
TEST(TStringList, NamesAndValues) {
    TStringList l = Make({"SOIC8=/parts/soic8.VX_PRT", "qfp=qfp.VX_PRT|Config"});
    EXPECT_EQ(l.Names(0), "SOIC8");
    EXPECT_EQ(l.Values("QFP"), "qfp.VX_PRT|Config");
    EXPECT_EQ(l.IndexOfName("soic8"), 0);
    l.SetValue("new", "x");
    l.SetValue("soic8", "");
    EXPECT_EQ(l.ToVector(), (std::vector<std::string>{"qfp=qfp.VX_PRT|Config", "new=x"}));
}

TEST(TStringList, ObjectsAreSharedNotCopied) {
    TStringList l;
    auto obj = std::make_shared<int>(7);
    l.AddObject("seven", obj);
    EXPECT_EQ(*l.ObjectAs<int>(0), 7);
    EXPECT_EQ(l.Objects(0).get(), obj.get());
    EXPECT_EQ(l.IndexOfObject(obj), 0);
}

// Saving writes CRLF and leaves only the target file. A failed load throws EInOutError and keeps
// the previous two lines, and saving into a missing folder throws as well.
TEST(TStringList, FilesRoundTripAndFailuresAreReported) {
    TempDir dir;
    TStringList l = Make({"first", "second line", ""});
    l.SaveToFile(dir.File("out.txt"));
    EXPECT_EQ(dir.Read("out.txt"), "first\r\nsecond line\r\n\r\n");
    EXPECT_EQ(ListFolder(dir.Path()), (std::vector<std::string>{"out.txt"})) << "no temporary file left";
    TStringList back;
    back.LoadFromFile(dir.File("out.txt"));
    EXPECT_EQ(back.ToVector(), l.ToVector());
    dir.Write("lf.txt", "a\nb");
    back.LoadFromFile(dir.File("lf.txt"));
    EXPECT_EQ(back.ToVector(), (std::vector<std::string>{"a", "b"}));
    EXPECT_THROW(back.LoadFromFile(dir.File("missing.txt")), EInOutError);
    EXPECT_EQ(back.Count(), 2) << "a failed load keeps the lines";
    EXPECT_THROW(l.SaveToFile(dir.File("no/such/folder/x.txt")), EInOutError);
}

struct TItem {
    int Id;
};

// Trace: [a], [a b], [c a b]. Move(0, 2) gives [a b c], Exchange gives [b a c], and Extract(a)
// leaves [b c]. Removing c returns its old index 1, and a second removal returns -1. Only one item
// is left, so index 1 is out of range.
TEST(TObjectList, RangeCheckedSharedItems) {
    TObjectList<TItem> list(false);
    EXPECT_FALSE(list.OwnsObjects());
    auto a = std::make_shared<TItem>(TItem{1});
    auto b = std::make_shared<TItem>(TItem{2});
    auto c = std::make_shared<TItem>(TItem{3});
    EXPECT_EQ(list.Add(a), 0);
    list.Add(b);
    list.Insert(0, c);
    EXPECT_EQ(list.IndexOf(b), 2);
    list.Move(0, 2);
    EXPECT_EQ(list[2]->Id, 3);
    list.Exchange(0, 1);
    EXPECT_EQ(list[0]->Id, 2);
    auto extracted = list.Extract(a);
    EXPECT_EQ(extracted, a);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Remove(c), 1);
    EXPECT_EQ(list.Remove(c), -1);
    EXPECT_THROW(list.Items(1), EListError);
    EXPECT_THROW(list.Delete(-1), EListError);
    try {
        list.Items(4);
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), "List index out of bounds (4)");
    }
    list.Clear();
    // The list does not own its items, and a shared_ptr outside the list keeps the item alive
    // after Clear.
    EXPECT_EQ(a->Id, 1) << "items outlive the list while shared";
}

} // namespace

#pragma once
// String lists and object lists with the class library's behaviour: every
// index is range-checked and a bad one throws EListError
// "List index out of bounds (%d)".
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Exceptions.h"

enum TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList {
  public:
    TStringList() = default;
    virtual ~TStringList() = default;
    TStringList(const TStringList&) = default;
    TStringList& operator=(const TStringList&) = default;
    TStringList(TStringList&&) = default;
    TStringList& operator=(TStringList&&) = default;

    // Lines and their optional objects (objects are shared, never owned alone).
    int Count() const { return static_cast<int>(FItems.size()); }
    bool IsEmpty() const { return FItems.empty(); }
    // Appends (or, when Sorted, inserts in order); returns the new index.
    // With Sorted and Duplicates dupIgnore an existing line is not added again
    // (its index is returned); dupError throws EListError.
    int Add(const std::string& s);
    int AddObject(const std::string& s, std::shared_ptr<void> object);
    void AddStrings(const TStringList& other);
    void Append(const std::string& s) { Add(s); }
    // Inserts at 0..Count; EListError on a sorted list.
    void Insert(int index, const std::string& s);
    void InsertObject(int index, const std::string& s, std::shared_ptr<void> object);
    void Delete(int index);
    void Clear() { FItems.clear(); }
    void Exchange(int a, int b);
    void Move(int from, int to);

    const std::string& operator[](int index) const { return Strings(index); }
    const std::string& Strings(int index) const;
    void Put(int index, const std::string& s);
    std::shared_ptr<void> Objects(int index) const;
    void PutObject(int index, std::shared_ptr<void> object);
    template <class T> std::shared_ptr<T> ObjectAs(int index) const {
        return std::static_pointer_cast<T>(Objects(index));
    }
    const std::string& First() const { return Strings(0); }
    const std::string& Last() const { return Strings(Count() - 1); }

    // Index of the line equal to s (case-insensitive unless CaseSensitive), -1.
    int IndexOf(const std::string& s) const;
    int IndexOfObject(const std::shared_ptr<void>& object) const;

    // Name=Value lines.
    std::string Names(int index) const;
    std::string ValueFromIndex(int index) const;
    int IndexOfName(const std::string& name) const;
    std::string Values(const std::string& name) const;
    // Sets the value of the line named `name`; an empty value deletes the line.
    void SetValue(const std::string& name, const std::string& value);
    char NameValueSeparator() const { return FNameValueSeparator; }
    void SetNameValueSeparator(char c) { FNameValueSeparator = c; }

    // Every line followed by LineBreak ("\r\n" by default).
    std::string Text() const;
    // Splits on CR LF, LF or CR; a final line break adds no empty line.
    void SetText(const std::string& text);
    const std::string& LineBreak() const { return FLineBreak; }
    void SetLineBreak(const std::string& lb) { FLineBreak = lb; }

    // Comma text: items separated by Delimiter, an item quoted with
    // QuoteChar (inner quotes doubled) when it holds a blank, a control
    // character, the quote or the delimiter. Setting parses the same form:
    // outside quotes blanks and the delimiter separate items.
    std::string CommaText() const;
    void SetCommaText(const std::string& text);
    std::string DelimitedText() const;
    void SetDelimitedText(const std::string& text);
    char Delimiter() const { return FDelimiter; }
    void SetDelimiter(char c) { FDelimiter = c; }
    char QuoteChar() const { return FQuoteChar; }
    void SetQuoteChar(char c) { FQuoteChar = c; }
    bool StrictDelimiter() const { return FStrictDelimiter; }
    void SetStrictDelimiter(bool b) { FStrictDelimiter = b; }

    // Reads the file's lines, its bytes decoded by DecodeText
    // (platform/TextFile.h); throws EInOutError when it cannot be read.
    void LoadFromFile(const std::string& fileName);
    // Writes Text to a temporary file beside the target and renames it over
    // the target (throws EInOutError when it cannot be written).
    void SaveToFile(const std::string& fileName) const;

    bool Sorted() const { return FSorted; }
    void SetSorted(bool sorted);
    void Sort();
    void CustomSort(const std::function<int(const TStringList&, int, int)>& compare);
    TDuplicates Duplicates() const { return FDuplicates; }
    void SetDuplicates(TDuplicates d) { FDuplicates = d; }
    bool CaseSensitive() const { return FCaseSensitive; }
    void SetCaseSensitive(bool b) { FCaseSensitive = b; }
    // On a sorted list: true and the index when found, else false and the
    // insertion index.
    bool Find(const std::string& s, int& index) const;

    void Assign(const TStringList& other) { *this = other; }
    std::vector<std::string> ToVector() const;

    // Range iteration over the lines.
    class const_iterator {
      public:
        const_iterator(const TStringList* list, int i) : FList(list), FIndex(i) {}
        const std::string& operator*() const { return FList->FItems[FIndex].Text; }
        const_iterator& operator++() {
            ++FIndex;
            return *this;
        }
        bool operator!=(const const_iterator& o) const { return FIndex != o.FIndex; }
        bool operator==(const const_iterator& o) const { return FIndex == o.FIndex; }

      private:
        const TStringList* FList;
        int FIndex;
    };
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, Count()); }

  protected:
    int CompareStrings(const std::string& a, const std::string& b) const;
    void CheckIndex(int index) const {
        if (index < 0 || index >= Count()) throw EListError(index);
    }

  private:
    struct TItem {
        std::string Text;
        std::shared_ptr<void> Object;
    };
    std::vector<TItem> FItems;
    bool FSorted = false;
    bool FCaseSensitive = false;
    TDuplicates FDuplicates = dupIgnore;
    char FDelimiter = ',';
    char FQuoteChar = '"';
    bool FStrictDelimiter = false;
    char FNameValueSeparator = '=';
    std::string FLineBreak = "\r\n";
};

// An ordered list of shared objects. OwnsObjects is kept as readable state
// (what the owner declared); lifetime is always that of the shared pointers.
template <class T> class TObjectList {
  public:
    using Ptr = std::shared_ptr<T>;

    TObjectList() = default;
    explicit TObjectList(bool ownsObjects) : FOwnsObjects(ownsObjects) {}
    virtual ~TObjectList() = default;
    TObjectList(const TObjectList&) = delete;
    TObjectList& operator=(const TObjectList&) = delete;

    bool OwnsObjects() const { return FOwnsObjects; }
    void SetOwnsObjects(bool owns) { FOwnsObjects = owns; }

    int Count() const { return static_cast<int>(FItems.size()); }
    bool IsEmpty() const { return FItems.empty(); }
    int Add(Ptr item) {
        FItems.push_back(std::move(item));
        return Count() - 1;
    }
    void Insert(int index, Ptr item) {
        if (index < 0 || index > Count()) throw EListError(index);
        FItems.insert(FItems.begin() + index, std::move(item));
    }
    void Delete(int index) {
        CheckIndex(index);
        FItems.erase(FItems.begin() + index);
    }
    // Removes the first occurrence; returns its former index or -1.
    int Remove(const T* item) {
        int i = IndexOf(item);
        if (i >= 0) FItems.erase(FItems.begin() + i);
        return i;
    }
    int Remove(const Ptr& item) { return Remove(item.get()); }
    // Takes the item out of the list and hands it back (nullptr when absent).
    Ptr Extract(const T* item) {
        int i = IndexOf(item);
        if (i < 0) return nullptr;
        Ptr p = FItems[i];
        FItems.erase(FItems.begin() + i);
        return p;
    }
    Ptr Extract(const Ptr& item) { return Extract(item.get()); }
    Ptr ExtractAt(int index) {
        CheckIndex(index);
        Ptr p = FItems[index];
        FItems.erase(FItems.begin() + index);
        return p;
    }
    int IndexOf(const T* item) const {
        for (int i = 0; i < Count(); ++i)
            if (FItems[i].get() == item) return i;
        return -1;
    }
    int IndexOf(const Ptr& item) const { return IndexOf(item.get()); }
    const Ptr& Items(int index) const {
        CheckIndex(index);
        return FItems[index];
    }
    const Ptr& operator[](int index) const { return Items(index); }
    void SetItem(int index, Ptr item) {
        CheckIndex(index);
        FItems[index] = std::move(item);
    }
    const Ptr& First() const { return Items(0); }
    const Ptr& Last() const { return Items(Count() - 1); }
    void Clear() { FItems.clear(); }
    void Exchange(int a, int b) {
        CheckIndex(a);
        CheckIndex(b);
        std::swap(FItems[a], FItems[b]);
    }
    void Move(int from, int to) {
        if (from == to) return;
        CheckIndex(from);
        CheckIndex(to);
        Ptr p = FItems[from];
        FItems.erase(FItems.begin() + from);
        FItems.insert(FItems.begin() + to, std::move(p));
    }
    // Stable sort by a compare function returning <0, 0, >0.
    void Sort(const std::function<int(const Ptr&, const Ptr&)>& compare) {
        std::stable_sort(FItems.begin(), FItems.end(),
                         [&](const Ptr& a, const Ptr& b) { return compare(a, b) < 0; });
    }

    typename std::vector<Ptr>::const_iterator begin() const { return FItems.begin(); }
    typename std::vector<Ptr>::const_iterator end() const { return FItems.end(); }

  protected:
    void CheckIndex(int index) const {
        if (index < 0 || index >= Count()) throw EListError(index);
    }

  private:
    std::vector<Ptr> FItems;
    bool FOwnsObjects = true;
};

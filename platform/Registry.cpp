#include "platform/Registry.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <mutex>
#include <pwd.h>
#include <set>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Services.h"
#include "platform/SysUtils.h"
#include "platform/TextFile.h"

namespace {

// ---------------------------------------------------------------------------
// The hive in memory

struct TValue {
    std::string Name;
    TRegDataType Kind = rdUnknown;
    std::string Text;           // rdString
    uint32_t Dword = 0;         // rdInteger
    std::vector<uint8_t> Bytes; // rdBinary
};

struct TKey {
    std::string
        Path; // root-qualified: "Software\X" for the current user, "HKEY_LOCAL_MACHINE\Software\X" else
    std::vector<TValue> Values;
};

struct THive {
    std::vector<TKey> Keys;

    TKey* Find(const std::string& path) {
        for (auto& k : Keys)
            if (SameText(k.Path, path)) return &k;
        return nullptr;
    }
    const TKey* Find(const std::string& path) const { return const_cast<THive*>(this)->Find(path); }
    bool Exists(const std::string& path) const {
        if (path.empty()) return true;
        const std::string prefix = UpperCase(path) + "\\";
        for (const auto& k : Keys) {
            if (SameText(k.Path, path)) return true;
            if (UpperCase(k.Path).compare(0, prefix.size(), prefix) == 0) return true;
        }
        return false;
    }
    TKey& Create(const std::string& path) {
        // every ancestor gets its own section, as a registry export lists them
        std::string partial;
        size_t pos = 0;
        while (true) {
            size_t next = path.find('\\', pos);
            partial = path.substr(0, next);
            if (!Find(partial)) Keys.push_back(TKey{partial, {}});
            if (next == std::string::npos) break;
            pos = next + 1;
        }
        return *Find(path);
    }
};

TValue* FindValue(TKey* key, const std::string& name) {
    if (!key) return nullptr;
    for (auto& v : key->Values)
        if (SameText(v.Name, name)) return &v;
    return nullptr;
}

const TValue* FindValue(const TKey* key, const std::string& name) {
    return FindValue(const_cast<TKey*>(key), name);
}

std::string Normalise(const std::string& path) {
    std::string out, part;
    std::istringstream in(path);
    while (std::getline(in, part, '\\')) {
        if (part.empty()) continue;
        if (!out.empty()) out += '\\';
        out += part;
    }
    return out;
}

std::string RootName(HKEY root) {
    switch (root) {
    case HKEY_CLASSES_ROOT:
        return "HKEY_CLASSES_ROOT";
    case HKEY_LOCAL_MACHINE:
        return "HKEY_LOCAL_MACHINE";
    case HKEY_USERS:
        return "HKEY_USERS";
    case HKEY_CURRENT_CONFIG:
        return "HKEY_CURRENT_CONFIG";
    default:
        return ""; // the current user's hive is written without a root name
    }
}

std::string Qualified(HKEY root, const std::string& path) {
    std::string r = RootName(root);
    if (r.empty()) return path;
    return path.empty() ? r : r + "\\" + path;
}

// ---------------------------------------------------------------------------
// Reading and writing the file

std::string Escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Reads a quoted text starting at s[pos] == '"'; pos ends after the closing quote.
bool ReadQuoted(const std::string& s, size_t& pos, std::string& out) {
    if (pos >= s.size() || s[pos] != '"') return false;
    ++pos;
    out.clear();
    while (pos < s.size()) {
        char c = s[pos++];
        if (c == '"') return true;
        if (c == '\\') {
            if (pos >= s.size()) return false;
            char e = s[pos++];
            out += e == 'n' ? '\n' : e == 'r' ? '\r' : e;
        } else {
            out += c;
        }
    }
    return false;
}

bool ParseHex(const std::string& s, std::vector<uint8_t>& bytes) {
    bytes.clear();
    std::string t;
    for (char c : s)
        if (c != ' ' && c != '\t') t += c;
    if (t.empty()) return true;
    std::istringstream in(t);
    std::string item;
    while (std::getline(in, item, ',')) {
        if (item.size() != 2 || !std::isxdigit(static_cast<unsigned char>(item[0])) ||
            !std::isxdigit(static_cast<unsigned char>(item[1])))
            return false;
        bytes.push_back(static_cast<uint8_t>(std::stoul(item, nullptr, 16)));
    }
    return true;
}

bool ParseHive(const std::string& text, THive& hive, std::string& error) {
    hive.Keys.clear();
    std::vector<std::string> lines;
    {
        std::string line;
        std::istringstream in(text);
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
    }
    TKey* current = nullptr;
    for (size_t n = 0; n < lines.size(); ++n) {
        std::string line = Trim(lines[n]);
        const size_t lineNo = n + 1;
        if (line.empty() || line[0] == ';' || line.rfind("Windows Registry Editor", 0) == 0 ||
            line == "REGEDIT4")
            continue;
        if (line[0] == '[') {
            if (line.back() != ']') {
                error = "line " + std::to_string(lineNo) + ": unterminated key name";
                return false;
            }
            std::string path = Normalise(line.substr(1, line.size() - 2));
            if (StartsText("HKEY_CURRENT_USER", path)) path = Normalise(path.substr(17));
            current = hive.Find(path);
            if (!current) {
                hive.Keys.push_back(TKey{path, {}});
                current = &hive.Keys.back();
            }
            continue;
        }
        if (!current) {
            error = "line " + std::to_string(lineNo) + ": value outside a key";
            return false;
        }
        TValue v;
        size_t pos = 0;
        if (line[0] == '@') {
            pos = 1;
        } else if (!ReadQuoted(line, pos, v.Name)) {
            error = "line " + std::to_string(lineNo) + ": bad value name";
            return false;
        }
        if (pos >= line.size() || line[pos] != '=') {
            error = "line " + std::to_string(lineNo) + ": '=' expected";
            return false;
        }
        ++pos;
        std::string data = line.substr(pos);
        if (!data.empty() && data[0] == '"') {
            size_t p = 0;
            if (!ReadQuoted(data, p, v.Text) || Trim(data.substr(p)) != "") {
                error = "line " + std::to_string(lineNo) + ": bad text value";
                return false;
            }
            v.Kind = rdString;
        } else if (StartsText("dword:", data)) {
            std::string hex = Trim(data.substr(6));
            if (hex.empty() || hex.size() > 8 ||
                hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
                error = "line " + std::to_string(lineNo) + ": bad dword value";
                return false;
            }
            v.Kind = rdInteger;
            v.Dword = static_cast<uint32_t>(std::stoul(hex, nullptr, 16));
        } else if (StartsText("hex:", data)) {
            std::string hex = data.substr(4);
            while (!hex.empty() && hex.back() == '\\' && n + 1 < lines.size()) {
                hex.pop_back();
                hex += Trim(lines[++n]);
            }
            if (!ParseHex(hex, v.Bytes)) {
                error = "line " + std::to_string(lineNo) + ": bad binary value";
                return false;
            }
            v.Kind = rdBinary;
        } else {
            error = "line " + std::to_string(lineNo) + ": unknown value kind";
            return false;
        }
        if (TValue* old = FindValue(current, v.Name))
            *old = std::move(v);
        else
            current->Values.push_back(std::move(v));
    }
    return true;
}

std::string WriteHive(const THive& hive) {
    std::string out = "; VornixIdf settings (registry export style)\n";
    for (const auto& k : hive.Keys) {
        out += "\n[" + k.Path + "]\n";
        for (const auto& v : k.Values) {
            out += v.Name.empty() ? "@=" : "\"" + Escape(v.Name) + "\"=";
            switch (v.Kind) {
            case rdInteger: {
                char buf[16];
                std::snprintf(buf, sizeof buf, "dword:%08x", v.Dword);
                out += buf;
                break;
            }
            case rdBinary: {
                out += "hex:";
                for (size_t i = 0; i < v.Bytes.size(); ++i) {
                    char buf[4];
                    std::snprintf(buf, sizeof buf, "%02x", v.Bytes[i]);
                    if (i) out += ',';
                    out += buf;
                }
                break;
            }
            default:
                out += "\"" + Escape(v.Text) + "\"";
            }
            out += '\n';
        }
    }
    return out;
}

std::mutex gProblemsMutex;
std::vector<std::string> gProblems;

void Report(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
    std::lock_guard<std::mutex> lock(gProblemsMutex);
    gProblems.push_back(text);
}

// A file left in place is met again at every access: say so once a process.
void ReportOnce(const std::string& text) {
    static std::set<std::string> reported;
    {
        std::lock_guard<std::mutex> lock(gProblemsMutex);
        if (!reported.insert(text).second) return;
    }
    Report(text);
}

// True when the file exists and nobody may write it: the user made it
// read-only, so it is never moved, replaced or written.
bool IsReadOnlyFile(const std::string& file) {
    struct stat st {};
    return ::stat(file.c_str(), &st) == 0 && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// A write to a file the user made read-only fails before anything is written.
void RefuseReadOnly(const std::string& file) {
    if (IsReadOnlyFile(file))
        throw ERegistryException("Settings file \"" + file + "\" is read-only; it is left as it is");
}

// A write to a file that could not be read fails; `why` is the loader's reason
// when it gave one.
[[noreturn]] void CannotRead(const std::string& file, const std::string& why) {
    throw ERegistryException(
        why.empty() ? "Settings file \"" + file + "\" cannot be read; it is left as it is" : why);
}

// An exclusive lock on "<hive>.lock" for the lifetime of the object, when it
// can be had: Held() says whether it is, Why() why not. Reading goes on
// without it (a save replaces the file in one rename, so a reader sees the
// old file or the new); nothing is written or removed without it.
class THiveLock {
  public:
    explicit THiveLock(const std::string& hive) {
        ForceDirectories(ExtractFilePath(hive));
        const std::string name = hive + ".lock";
        FFd = ::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (FFd < 0) {
            FWhy = "its lock file \"" + name + "\" cannot be opened (" + std::strerror(errno) + ")";
            return;
        }
        int locked;
        while ((locked = ::flock(FFd, LOCK_EX)) != 0 && errno == EINTR) {
        }
        if (locked != 0) {
            FWhy = "its lock file \"" + name + "\" cannot be locked (" + std::strerror(errno) + ")";
            ::close(FFd);
            FFd = -1;
        }
    }
    ~THiveLock() {
        if (FFd >= 0) {
            ::flock(FFd, LOCK_UN);
            ::close(FFd);
        }
    }
    THiveLock(const THiveLock&) = delete;
    THiveLock& operator=(const THiveLock&) = delete;

    bool Held() const { return FFd >= 0; }
    const std::string& Why() const { return FWhy; }

  private:
    int FFd = -1;
    std::string FWhy;
};

enum class TLoad { Ok, Missing, SetAside, Unreadable };

// Loads the hive; a file that cannot be parsed is renamed aside and reported,
// unless it is read-only or the lock is not held: then it stays as it is and
// `why` says why it cannot be written.
TLoad LoadHive(const std::string& file, const THiveLock& lock, THive& hive, std::string* why = nullptr) {
    hive.Keys.clear();
    if (!FileExists(file)) return TLoad::Missing;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        ReportOnce("Settings file \"" + file + "\" cannot be read: " + std::strerror(errno));
        return TLoad::Unreadable;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    std::string error;
    if (ParseHive(DecodeText(ss.str()), hive, error)) return TLoad::Ok;
    hive.Keys.clear();
    if (IsReadOnlyFile(file)) {
        const std::string text =
            "Settings file \"" + file + "\" could not be read (" + error + ") and is read-only";
        ReportOnce(text +
                   ": it is left as it is, the settings start from their defaults and will not be saved");
        if (why) *why = text + "; it is left as it is";
        return TLoad::Unreadable;
    }
    if (!lock.Held()) {
        const std::string text =
            "Settings file \"" + file + "\" could not be read (" + error + ") and " + lock.Why();
        ReportOnce(text + ": it is left as it is and the settings start from their defaults");
        if (why) *why = text + "; it is left as it is";
        return TLoad::Unreadable;
    }
    std::string aside = file + ".bad-" + FormatDateTime("yyyymmdd-hhnnss", Now());
    for (int k = 1; FileExists(aside); ++k)
        aside = file + ".bad-" + FormatDateTime("yyyymmdd-hhnnss", Now()) + "-" + std::to_string(k);
    if (std::rename(file.c_str(), aside.c_str()) == 0) {
        Report("Settings file \"" + file + "\" could not be read (" + error + "); it was kept as \"" + aside +
               "\" and the settings start from their defaults");
        return TLoad::SetAside;
    }
    Report("Settings file \"" + file + "\" could not be read (" + error + ") nor moved aside");
    return TLoad::Unreadable;
}

std::mutex gObserverMutex;
THiveSaveObserver gSaveObserver;

void Observe(const std::string& file, THiveSaveStage stage) {
    THiveSaveObserver observer;
    {
        std::lock_guard<std::mutex> lock(gObserverMutex);
        observer = gSaveObserver;
    }
    if (observer) observer(file, stage);
}

[[noreturn]] void CannotWrite(const std::string& file, const std::string& reason) {
    throw ERegistryException("Failed to write settings file \"" + file + "\": " + reason);
}

// Temporary files of saves that were killed before their rename. Only a save
// that holds the hive's lock calls this: no other save is writing one then.
void RemoveLeftTemporaries(const std::string& file) {
    const std::string prefix = ExtractFileName(file) + ".tmp";
    for (const std::string& name : ListFolder(ExtractFilePath(file))) {
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
            name.find_first_not_of("0123456789", prefix.size()) != std::string::npos)
            continue;
        ::unlink((ExtractFilePath(file) + name).c_str()); // files only
    }
}

bool WriteAll(int fd, const std::string& text) {
    for (size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno != EINTR) return false;
        if (n > 0) done += static_cast<size_t>(n);
    }
    return true;
}

// Syncs the folder that holds `file` (the working folder for a bare file
// name), so that a rename in it is on disk. A file system that cannot sync a
// folder (EINVAL) keeps it as it may.
int SyncFolder(const std::string& file) {
    const std::string folder = ExtractFilePath(file);
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    const int error = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    ::close(fd);
    return error;
}

// Writes the hive under the hive's lock: a save that does not hold it writes
// and removes nothing. The new file keeps the mode (and where it can the
// owner) of the file it replaces; a new one gets the user's default mode.
// The caller has refused a file the user made read-only.
void SaveHive(const std::string& file, const THive& hive, const THiveLock& lock) {
    if (!lock.Held()) CannotWrite(file, lock.Why() + "; nothing was written");
    RemoveLeftTemporaries(file);
    struct stat old {};
    const bool replacing = ::stat(file.c_str(), &old) == 0;
    // The process's own name: under the lock, no other save uses it, and a
    // file left at it was removed above; O_EXCL never writes into another's.
    const std::string temp = file + ".tmp" + std::to_string(::getpid());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, replacing ? 0600 : 0666);
    if (fd < 0) CannotWrite(file, std::strerror(errno));
    Observe(file, THiveSaveStage::TempCreated);
    if (replacing) {
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
        (void)::fchmod(fd, old.st_mode & 07777);
    }
    int error = 0;
    if (!WriteAll(fd, WriteHive(hive))) error = errno;
    if (error == 0) Observe(file, THiveSaveStage::TempWritten);
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (error == 0) Observe(file, THiveSaveStage::TempSynced);
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && std::rename(temp.c_str(), file.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temp.c_str());
        CannotWrite(file, std::strerror(error));
    }
    Observe(file, THiveSaveStage::Renamed);
    if ((error = SyncFolder(file)) != 0)
        CannotWrite(file, std::string("its folder could not be synced (") + std::strerror(error) + ")");
}

// ---------------------------------------------------------------------------
// Batches: the hive as it was loaded when the batch began (Base) and with the
// batch's changes (Mine). Saving applies the difference between the two to
// the file as it is then.

struct TBatch {
    std::string File;
    int Depth = 0;
    bool Loaded = false;
    TLoad Load = TLoad::Missing;
    std::string Why; // why the file cannot be written, when it was unreadable
    THive Base;
    THive Mine;
    unsigned Unsaved = 0; // the generation of unsaved changes Mine began with
    bool Dirty = false;
};

std::mutex gBatchMutex;
std::vector<TBatch> gBatches;

TBatch* FindBatch(const std::string& file) {
    for (auto& b : gBatches)
        if (b.File == file) return &b;
    return nullptr;
}

bool SameData(const TValue& a, const TValue& b) {
    return a.Kind == b.Kind && a.Text == b.Text && a.Dword == b.Dword && a.Bytes == b.Bytes;
}

void EraseKey(THive& hive, const std::string& path) {
    for (size_t i = 0; i < hive.Keys.size(); ++i)
        if (SameText(hive.Keys[i].Path, path)) {
            hive.Keys.erase(hive.Keys.begin() + static_cast<long>(i));
            return;
        }
}

bool EraseValue(TKey& key, const std::string& name) {
    for (size_t i = 0; i < key.Values.size(); ++i)
        if (SameText(key.Values[i].Name, name)) {
            key.Values.erase(key.Values.begin() + static_cast<long>(i));
            return true;
        }
    return false;
}

// Applies to `disk` what changed from `base` to `mine`: keys and values
// removed, keys created, values set. What neither side touched stays as it is
// on disk.
void Merge(THive& disk, const THive& base, const THive& mine) {
    for (const auto& k : base.Keys)
        if (!mine.Find(k.Path)) EraseKey(disk, k.Path);
    for (const auto& k : mine.Keys) {
        const TKey* old = base.Find(k.Path);
        std::vector<const TValue*> set;
        for (const auto& v : k.Values) {
            const TValue* was = FindValue(old, v.Name);
            if (!was || !SameData(*was, v) || was->Name != v.Name) set.push_back(&v);
        }
        TKey* target = disk.Find(k.Path);
        if (!target) {
            // a key only this batch made, or one it changed that went meanwhile
            if (old && set.empty()) continue;
            target = &disk.Create(k.Path);
        }
        if (old)
            for (const auto& v : old->Values)
                if (!FindValue(&k, v.Name)) EraseValue(*target, v.Name);
        for (const TValue* v : set) {
            if (TValue* there = FindValue(target, v->Name))
                *there = *v;
            else
                target->Values.push_back(*v);
        }
    }
}

// ---------------------------------------------------------------------------
// Changes whose save failed (the lock could not be held, the disk was full):
// the process keeps them, as the difference between the file as it was
// (Base) and as it was to be (Mine), so they stay readable in the run and the
// next save of the file writes them too. Their mutex is taken under the
// hive's lock and under gBatchMutex, and nothing is locked under it: a save
// holding the hive's lock never waits for a batch that waits for that lock.

struct TUnsaved {
    std::string File;
    THive Base;
    THive Mine;
    unsigned Generation = 0; // changes when the changes kept change
};

std::mutex gUnsavedMutex;
std::vector<TUnsaved> gUnsaved; // guarded by gUnsavedMutex
unsigned gUnsavedGeneration = 0;

TUnsaved* FindUnsavedLocked(const std::string& file) {
    for (auto& u : gUnsaved)
        if (u.File == file) return &u;
    return nullptr;
}

// Applies the file's unsaved changes to `hive` (as loaded from the file);
// gives the generation applied, 0 for none.
unsigned AddUnsaved(const std::string& file, THive& hive) {
    std::lock_guard<std::mutex> guard(gUnsavedMutex);
    TUnsaved* u = FindUnsavedLocked(file);
    if (!u) return 0;
    Merge(hive, u->Base, u->Mine);
    return u->Generation;
}

// Keeps what a failed save was to write: `mine` over the file as it was, `base`.
void KeepUnsaved(const std::string& file, const THive& base, const THive& mine) {
    std::lock_guard<std::mutex> guard(gUnsavedMutex);
    TUnsaved* u = FindUnsavedLocked(file);
    if (!u) {
        gUnsaved.push_back(TUnsaved{file, {}, {}, 0});
        u = &gUnsaved.back();
    }
    u->Base = base;
    u->Mine = mine;
    u->Generation = ++gUnsavedGeneration;
}

// A save that wrote the changes of `generation` forgets them, unless a later
// failed save has kept others since.
void ForgetUnsaved(const std::string& file, unsigned generation) {
    if (generation == 0) return;
    std::lock_guard<std::mutex> guard(gUnsavedMutex);
    TUnsaved* u = FindUnsavedLocked(file);
    if (u && u->Generation == generation) gUnsaved.erase(gUnsaved.begin() + (u - gUnsaved.data()));
}

void EnsureLoaded(TBatch& b) {
    if (b.Loaded) return;
    if (FileExists(b.File)) {
        THiveLock lock(b.File);
        b.Load = LoadHive(b.File, lock, b.Base, &b.Why);
    }
    b.Mine = b.Base;
    b.Unsaved = AddUnsaved(b.File, b.Mine);
    b.Loaded = true;
}

void SaveBatch(TBatch& b) {
    if (!b.Dirty) return;
    THiveLock lock(b.File);
    THive disk;
    std::string why;
    if (LoadHive(b.File, lock, disk, &why) == TLoad::Unreadable) CannotRead(b.File, why);
    // A file that can never take the changes fails at once; one that could
    // but whose save failed keeps them in the process.
    RefuseReadOnly(b.File);
    Merge(disk, b.Base, b.Mine);
    try {
        SaveHive(b.File, disk, lock);
    } catch (const ERegistryException&) {
        KeepUnsaved(b.File, b.Base, b.Mine);
        throw;
    }
    ForgetUnsaved(b.File, b.Unsaved);
}

// Runs a change on the hive under the lock and writes it when `change` says so.
template <class F> auto Modify(const std::string& file, F change) {
    {
        std::lock_guard<std::mutex> guard(gBatchMutex);
        if (TBatch* b = FindBatch(file)) {
            EnsureLoaded(*b);
            if (b->Load == TLoad::Unreadable) CannotRead(file, b->Why);
            // The change is made on a copy first, so that one the file
            // cannot take leaves the batch as it was.
            THive next = b->Mine;
            bool write = false;
            auto result = change(next, write);
            if (write) {
                RefuseReadOnly(file);
                b->Mine = std::move(next);
                b->Dirty = true;
            }
            return result;
        }
    }
    THiveLock lock(file);
    THive disk;
    std::string why;
    if (LoadHive(file, lock, disk, &why) == TLoad::Unreadable) CannotRead(file, why);
    THive hive = disk;
    const unsigned unsaved = AddUnsaved(file, hive);
    bool write = false;
    auto result = change(hive, write);
    if (write) {
        // A file that can never take the change fails at once; one that
        // could but whose save failed keeps it in the process.
        RefuseReadOnly(file);
        try {
            SaveHive(file, hive, lock);
        } catch (const ERegistryException&) {
            KeepUnsaved(file, disk, hive);
            throw;
        }
        ForgetUnsaved(file, unsaved);
    }
    return result;
}

THive Read(const std::string& file) {
    {
        std::lock_guard<std::mutex> guard(gBatchMutex);
        if (TBatch* b = FindBatch(file)) {
            EnsureLoaded(*b);
            return b->Mine;
        }
    }
    THive hive;
    if (FileExists(file)) {
        THiveLock lock(file);
        LoadHive(file, lock, hive);
    }
    AddUnsaved(file, hive);
    return hive;
}

} // namespace

// ---------------------------------------------------------------------------

std::string SettingsHivePath() {
    std::string env = GetEnv("VORNIX_IDF_SETTINGS");
    if (!env.empty()) return env;
    std::string config = GetEnv("XDG_CONFIG_HOME");
    if (config.empty() || config[0] != '/') {
        std::string home = GetEnv("HOME");
        if (home.empty()) {
            if (passwd* pw = ::getpwuid(::getuid())) home = pw->pw_dir ? pw->pw_dir : "";
        }
        if (home.empty()) home = "/tmp";
        config = IncludeTrailingPathDelimiter(home) + ".config";
    }
    return IncludeTrailingPathDelimiter(config) + "VornixIdf/settings.reg";
}

std::vector<std::string> HiveProblems() {
    std::lock_guard<std::mutex> lock(gProblemsMutex);
    return gProblems;
}

void ClearHiveProblems() {
    std::lock_guard<std::mutex> lock(gProblemsMutex);
    gProblems.clear();
}

THiveSaveObserver SetHiveSaveObserver(THiveSaveObserver observer) {
    std::lock_guard<std::mutex> lock(gObserverMutex);
    std::swap(gSaveObserver, observer);
    return observer;
}

TRegistryBatch::TRegistryBatch() : TRegistryBatch(SettingsHivePath()) {}

TRegistryBatch::TRegistryBatch(const std::string& hiveFile) : FFile(hiveFile) {
    std::lock_guard<std::mutex> guard(gBatchMutex);
    TBatch* b = FindBatch(FFile);
    if (!b) {
        gBatches.push_back(TBatch{});
        b = &gBatches.back();
        b->File = FFile;
    }
    ++b->Depth;
}

TRegistryBatch::~TRegistryBatch() {
    if (FDone) return;
    try {
        Commit();
    } catch (const std::exception& e) {
        Report(e.what());
    }
}

void TRegistryBatch::Commit() {
    if (FDone) return;
    FDone = true;
    TBatch finished;
    {
        std::lock_guard<std::mutex> guard(gBatchMutex);
        TBatch* b = FindBatch(FFile);
        if (!b || --b->Depth > 0) return;
        finished = std::move(*b);
        gBatches.erase(gBatches.begin() + (b - gBatches.data()));
    }
    SaveBatch(finished);
}

TRegistry::TRegistry() = default;
TRegistry::TRegistry(std::string hiveFile) : FHiveFile(std::move(hiveFile)) {}

std::string TRegistry::HiveFile() const {
    return FHiveFile.empty() ? SettingsHivePath() : FHiveFile;
}

void TRegistry::SetRootKey(HKEY root) {
    if (root != FRootKey) CloseKey();
    FRootKey = root;
}

std::string TRegistry::FullPath(const std::string& key) const {
    if (!key.empty() && key[0] == '\\') return Normalise(key);
    if (FOpen && !FCurrentPath.empty()) return Normalise(FCurrentPath + "\\" + key);
    return Normalise(key);
}

std::string TRegistry::ValueKeyPath() const {
    return Qualified(FRootKey, FOpen ? FCurrentPath : "");
}

bool TRegistry::OpenKey(const std::string& key, bool canCreate) {
    FLastError.clear();
    const std::string path = FullPath(key);
    const std::string q = Qualified(FRootKey, path);
    bool exists = Read(HiveFile()).Exists(q);
    if (!exists) {
        if (!canCreate || path.empty()) return false;
        try {
            Modify(HiveFile(), [&](THive& hive, bool& write) {
                if (!hive.Exists(q)) {
                    hive.Create(q);
                    write = true;
                }
                return 0;
            });
        } catch (const ERegistryException& e) {
            FLastError = e.what();
            return false;
        }
    }
    FCurrentPath = path;
    FOpen = true;
    return true;
}

bool TRegistry::OpenKeyReadOnly(const std::string& key) {
    return OpenKey(key, false);
}

void TRegistry::CloseKey() {
    FOpen = false;
    FCurrentPath.clear();
}

bool TRegistry::KeyExists(const std::string& key) {
    return Read(HiveFile()).Exists(Qualified(FRootKey, FullPath(key)));
}

bool TRegistry::ValueExists(const std::string& name) {
    THive hive = Read(HiveFile());
    return FindValue(hive.Find(ValueKeyPath()), name) != nullptr;
}

TRegDataType TRegistry::GetDataType(const std::string& name) {
    THive hive = Read(HiveFile());
    TValue* v = FindValue(hive.Find(ValueKeyPath()), name);
    return v ? v->Kind : rdUnknown;
}

int TRegistry::GetDataSize(const std::string& name) {
    THive hive = Read(HiveFile());
    TValue* v = FindValue(hive.Find(ValueKeyPath()), name);
    if (!v) return -1;
    switch (v->Kind) {
    case rdInteger:
        return 4;
    case rdBinary:
        return static_cast<int>(v->Bytes.size());
    default:
        return static_cast<int>(v->Text.size()) + 1;
    }
}

void TRegistry::GetValueNames(TStringList& names) {
    names.Clear();
    THive hive = Read(HiveFile());
    if (TKey* k = hive.Find(ValueKeyPath()))
        for (const auto& v : k->Values)
            names.Add(v.Name);
}

void TRegistry::GetKeyNames(TStringList& names) {
    names.Clear();
    THive hive = Read(HiveFile());
    const std::string base = ValueKeyPath();
    const std::string prefix = base.empty() ? "" : UpperCase(base) + "\\";
    for (const auto& k : hive.Keys) {
        std::string up = UpperCase(k.Path);
        if (k.Path.size() <= prefix.size() || up.compare(0, prefix.size(), prefix) != 0) continue;
        if (base.empty() && FRootKey == HKEY_CURRENT_USER && StartsText("HKEY_", k.Path)) continue;
        std::string rest = k.Path.substr(prefix.size());
        std::string child = rest.substr(0, rest.find('\\'));
        if (names.IndexOf(child) < 0) names.Add(child);
    }
}

namespace {
[[noreturn]] void NoData(const std::string& name) {
    throw ERegistryException("Failed to get data for '" + name + "'");
}
[[noreturn]] void BadType(const std::string& name) {
    throw ERegistryException("Invalid data type for '" + name + "'");
}
} // namespace

int TRegistry::ReadInteger(const std::string& name) {
    THive hive = Read(HiveFile());
    TValue* v = FindValue(hive.Find(ValueKeyPath()), name);
    if (!v) NoData(name);
    if (v->Kind != rdInteger) BadType(name);
    return static_cast<int32_t>(v->Dword);
}

bool TRegistry::ReadBool(const std::string& name) {
    return ReadInteger(name) != 0;
}

std::string TRegistry::ReadString(const std::string& name) {
    THive hive = Read(HiveFile());
    TValue* v = FindValue(hive.Find(ValueKeyPath()), name);
    if (!v) return "";
    if (v->Kind != rdString && v->Kind != rdExpandString) BadType(name);
    return v->Text;
}

int TRegistry::ReadBinaryData(const std::string& name, void* buffer, int bufSize) {
    THive hive = Read(HiveFile());
    TValue* v = FindValue(hive.Find(ValueKeyPath()), name);
    if (!v) NoData(name);
    if (v->Kind != rdBinary) BadType(name);
    if (static_cast<int>(v->Bytes.size()) > bufSize) NoData(name);
    std::memcpy(buffer, v->Bytes.data(), v->Bytes.size());
    return static_cast<int>(v->Bytes.size());
}

double TRegistry::ReadFloat(const std::string& name) {
    double d = 0;
    if (ReadBinaryData(name, &d, sizeof d) != sizeof d) BadType(name);
    return d;
}

TDateTime TRegistry::ReadDateTime(const std::string& name) {
    return ReadFloat(name);
}

namespace {
template <class Set>
void WriteValue(TRegistry& reg, const std::string& file, const std::string& key, Set set) {
    (void)reg;
    Modify(file, [&](THive& hive, bool& write) {
        TKey& k = hive.Find(key) ? *hive.Find(key) : hive.Create(key);
        TValue v;
        set(v);
        if (TValue* old = FindValue(&k, v.Name)) {
            std::string keepName = old->Name; // keep the stored spelling
            *old = std::move(v);
            old->Name = keepName;
        } else {
            k.Values.push_back(std::move(v));
        }
        write = true;
        return 0;
    });
}
} // namespace

void TRegistry::WriteInteger(const std::string& name, int value) {
    WriteValue(*this, HiveFile(), ValueKeyPath(), [&](TValue& v) {
        v.Name = name;
        v.Kind = rdInteger;
        v.Dword = static_cast<uint32_t>(value);
    });
}

void TRegistry::WriteBool(const std::string& name, bool value) {
    WriteInteger(name, value ? 1 : 0);
}

void TRegistry::WriteString(const std::string& name, const std::string& value) {
    WriteValue(*this, HiveFile(), ValueKeyPath(), [&](TValue& v) {
        v.Name = name;
        v.Kind = rdString;
        v.Text = value;
    });
}

void TRegistry::WriteBinaryData(const std::string& name, const void* buffer, int bufSize) {
    WriteValue(*this, HiveFile(), ValueKeyPath(), [&](TValue& v) {
        v.Name = name;
        v.Kind = rdBinary;
        const uint8_t* p = static_cast<const uint8_t*>(buffer);
        v.Bytes.assign(p, p + (bufSize > 0 ? bufSize : 0));
    });
}

void TRegistry::WriteFloat(const std::string& name, double value) {
    WriteBinaryData(name, &value, sizeof value);
}

void TRegistry::WriteDateTime(const std::string& name, TDateTime value) {
    WriteFloat(name, value);
}

bool TRegistry::DeleteValue(const std::string& name) {
    const std::string key = ValueKeyPath();
    return Modify(HiveFile(), [&](THive& hive, bool& write) {
        TKey* k = hive.Find(key);
        write = k && EraseValue(*k, name);
        return write;
    });
}

bool TRegistry::DeleteKey(const std::string& key) {
    const std::string path = FullPath(key);
    if (path.empty()) return false; // never the whole root
    const std::string q = Qualified(FRootKey, path);
    const std::string prefix = UpperCase(q) + "\\";
    try {
        return Modify(HiveFile(), [&](THive& hive, bool& write) {
            bool any = false;
            for (size_t i = hive.Keys.size(); i-- > 0;) {
                const std::string up = UpperCase(hive.Keys[i].Path);
                if (SameText(hive.Keys[i].Path, q) || up.compare(0, prefix.size(), prefix) == 0) {
                    hive.Keys.erase(hive.Keys.begin() + static_cast<long>(i));
                    any = true;
                }
            }
            write = any;
            return any;
        });
    } catch (const ERegistryException&) {
        return false;
    }
}

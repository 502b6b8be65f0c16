#include "vornix/VornixStep.h"

#include "TypeLibs/OleExceptions.h"
#include "vornix/FileReplace.h"
#include "vornix/StepAssembly.h"
#include "vornix/StepBrep.h"
#include "vornix/StepExchange.h"

#include <Standard_Failure.hxx>

#include <cctype>
#include <fstream>
#include <map>
#include <sstream>

namespace vornix {

namespace {

bool Unchanged(const TLoadedFile& file) {
    std::error_code ec;
    const auto time = std::filesystem::last_write_time(file.Path, ec);
    if (ec || time != file.Time) return false;
    const auto size = std::filesystem::file_size(file.Path, ec);
    return !ec && size == file.Size;
}

// The STEP text of a placed file: the file itself where the stand-in wrote
// it and it is unchanged, else its shape translated anew.
std::shared_ptr<const std::string> PartText(const TLoadedFile& file) {
    if (file.OwnText && Unchanged(file)) {
        std::ifstream in(file.Path, std::ios::binary);
        std::string text(file.Size, '\0');
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        if (in && static_cast<std::uintmax_t>(in.gcount()) == file.Size)
            return std::make_shared<const std::string>(std::move(text));
    }
    const TStepExchange& exchange = StepExchange();
    // A document made here for the translation is closed when its handle goes.
    Handle(Standard_Transient) doc = file.Doc;
    if (doc.IsNull()) doc = exchange.ShapeDocument(file.Shape, file.Name, file.Colour, {});
    std::ostringstream text;
    if (!exchange.Print(doc, text)) throw EOleException("Cannot translate " + file.Path + " to STEP");
    return std::make_shared<const std::string>(std::move(text).str());
}

// Whether a file opens as STEP exchange text does: "ISO-10303-21;" after any
// byte-order mark and blanks.
bool StartsAsStep(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string head(256, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(in.gcount()));
    size_t at = head.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0;
    while (at < head.size() && std::isspace(static_cast<unsigned char>(head[at])))
        ++at;
    return head.compare(at, 12, "ISO-10303-21") == 0;
}

} // namespace

// Whether a STEP file's header names the stand-in's own writer.
bool WrittenByUs(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string head(2048, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(in.gcount()));
    const size_t end = head.find("ENDSEC;");
    return end != std::string::npos && head.substr(0, end).find("'Vornix STEP writer'") != std::string::npos;
}

std::shared_ptr<TLoadedFile> ReadStepFile(const std::string& path) {
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) throw EOleException("no such file");
    auto file = std::make_shared<TLoadedFile>();
    file->Path = path;
    file->Name = std::filesystem::path(path).stem().string();
    file->Time = std::filesystem::last_write_time(path, ec);
    file->Size = std::filesystem::file_size(path, ec);
    if (ec) throw EOleException("cannot be read: " + ec.message());
    if (file->Size == 0) throw EOleException("empty file");
    if (!StartsAsStep(path)) throw EOleException("not a STEP file");
    const TStepExchange& exchange = StepExchange();
    try {
        const std::string error = exchange.Read(path, *file);
        if (!error.empty()) throw EOleException(error);
        file->OwnText = WrittenByUs(path);
    } catch (const Standard_Failure& e) {
        throw EOleException(std::string("cannot be read: ") + e.GetMessageString());
    }
    return file;
}

std::shared_ptr<TLoadedFile> WriteStepPart(const std::string& path, const std::string& name,
                                           const TopoDS_Shape& shape, int colour,
                                           const std::vector<std::pair<TopoDS_Shape, int>>& ownColours) {
    auto file = std::make_shared<TLoadedFile>();
    try {
        if (CanWriteBrep(shape)) {
            try {
                ReplaceFile(path, [&](std::ostream& out) {
                    WritePartText(out, name, shape, colour, ownColours);
                    return true;
                });
                file->OwnText = true;
            } catch (const TCannotWriteBrep&) {
            }
        }
        if (!file->OwnText) {
            // Shapes beyond planes and cylinders go through OpenCASCADE's translator.
            const TStepExchange& exchange = StepExchange();
            file->Doc = exchange.ShapeDocument(shape, name, colour, ownColours);
            // The translated model goes into a stream of our own, so the path
            // is used byte for byte and every failure carries the system's reason.
            ReplaceFile(path, [&](std::ostream& out) { return exchange.Print(file->Doc, out); });
        }
    } catch (const Standard_Failure& e) {
        throw EOleException("Cannot save " + path + ": " + e.GetMessageString());
    }
    // What was written, as a later read of the file would give it.
    std::error_code ec;
    file->Path = path;
    file->Name = std::filesystem::path(path).stem().string();
    file->Shape = shape;
    file->Colour = colour;
    file->Time = std::filesystem::last_write_time(path, ec);
    file->Size = std::filesystem::file_size(path, ec);
    file->FileUnits = {"CENTIMETRE"};
    return file;
}

void WriteStepAssembly(const std::string& path, const std::string& name,
                       const std::vector<TPlacedFile>& parts) {
    try {
        // One product of each file per colour it is shown in.
        std::vector<TAssemblyPart> products;
        std::vector<TAssemblyUse> uses;
        std::map<std::pair<const TLoadedFile*, int>, size_t> index;
        std::map<const TLoadedFile*, std::shared_ptr<const std::string>> texts;
        for (const TPlacedFile& placed : parts) {
            const auto key = std::make_pair(placed.File.get(), placed.Colour);
            auto it = index.find(key);
            if (it == index.end()) {
                auto& text = texts[placed.File.get()];
                if (!text) text = PartText(*placed.File);
                products.push_back(TAssemblyPart{text, placed.Colour, placed.File->Name});
                it = index.emplace(key, products.size() - 1).first;
            }
            uses.push_back(TAssemblyUse{it->second, placed.Placement, placed.Name});
        }
        ReplaceFile(path, [&](std::ostream& out) {
            WriteAssemblyText(out, name, products, uses);
            return true;
        });
    } catch (const Standard_Failure& e) {
        throw EOleException("Cannot save " + path + ": " + e.GetMessageString());
    }
}

} // namespace vornix

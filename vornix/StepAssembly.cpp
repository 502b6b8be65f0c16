#include "vornix/StepAssembly.h"

#include "TypeLibs/OleExceptions.h"
#include "vornix/StepText.h"

#include <Standard_Failure.hxx>
#include <gp_Ax3.hxx>

#include <charconv>
#include <map>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace vornix {

using steptext::Ref;
using steptext::TEntityWriter;

namespace {

[[noreturn]] void Unusable(const std::string& why) {
    throw EOleException("A part cannot be placed in the assembly: " + why);
}

std::string_view Trim(std::string_view s) {
    const auto space = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; };
    while (!s.empty() && space(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && space(s.back()))
        s.remove_suffix(1);
    return s;
}

// One entity instance of a STEP text: "#Id = Body".
struct TEntity {
    int64_t Id = 0;
    std::string_view Body;
    std::string_view Type; // the keyword of a simple instance; empty for a complex one
};

// Calls fn for each position of a character of text outside strings and
// comments; fn returns false to stop.
template <class Fn> void ForEachCode(std::string_view text, Fn fn) {
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\'') {
            // A string: '' stands for one apostrophe.
            for (++i; i < text.size(); ++i)
                if (text[i] == '\'') {
                    if (i + 1 < text.size() && text[i + 1] == '\'')
                        ++i;
                    else
                        break;
                }
            continue;
        }
        if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            const size_t end = text.find("*/", i + 2);
            i = end == std::string_view::npos ? text.size() : end + 1;
            continue;
        }
        if (!fn(i)) return;
    }
}

// Skips a string literal starting at text[i] ('' stands for one apostrophe);
// gives the position after it.
size_t SkipString(std::string_view text, size_t i) {
    for (++i; i < text.size(); ++i)
        if (text[i] == '\'') {
            if (i + 1 < text.size() && text[i + 1] == '\'')
                ++i;
            else
                return i + 1;
        }
    return text.size();
}

int64_t Number(std::string_view text, size_t& i) {
    int64_t value = 0;
    const auto result = std::from_chars(text.data() + i, text.data() + text.size(), value);
    i = static_cast<size_t>(result.ptr - text.data());
    return value;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// The entity instances of the text's data section, in one pass.
std::vector<TEntity> ParseEntities(std::string_view text) {
    std::vector<TEntity> entities;
    entities.reserve(text.size() / 48);
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        while (i < n && IsSpace(text[i]))
            ++i;
        const size_t start = i;
        // To the end of the statement, past strings and comments.
        while (i < n && text[i] != ';') {
            if (text[i] == '\'') {
                i = SkipString(text, i);
            } else if (text[i] == '/' && i + 1 < n && text[i + 1] == '*') {
                const size_t close = text.find("*/", i + 2);
                i = close == std::string_view::npos ? n : close + 2;
            } else {
                ++i;
            }
        }
        const std::string_view statement = text.substr(start, i - start);
        ++i;
        if (statement.empty() || statement.front() != '#') continue;
        size_t k = 1;
        TEntity e;
        e.Id = Number(statement, k);
        const size_t equals = statement.find('=', k);
        if (e.Id <= 0 || equals == std::string_view::npos) continue;
        e.Body = Trim(statement.substr(equals + 1));
        if (!e.Body.empty() && e.Body.front() != '(') {
            size_t end = 0;
            while (end < e.Body.size() && e.Body[end] != '(' && !IsSpace(e.Body[end]))
                ++end;
            e.Type = e.Body.substr(0, end);
        }
        entities.push_back(e);
    }
    return entities;
}

// The top-level arguments of a simple instance "TYPE(a,b,...)".
std::vector<std::string_view> Args(std::string_view body) {
    std::vector<std::string_view> args;
    const size_t open = body.find('(');
    if (open == std::string_view::npos) return args;
    const std::string_view inner = body.substr(open + 1, body.rfind(')') - open - 1);
    int depth = 0;
    size_t start = 0;
    ForEachCode(inner, [&](size_t i) {
        const char c = inner[i];
        if (c == '(')
            ++depth;
        else if (c == ')')
            --depth;
        else if (c == ',' && depth == 0) {
            args.push_back(Trim(inner.substr(start, i - start)));
            start = i + 1;
        }
        return true;
    });
    args.push_back(Trim(inner.substr(start)));
    return args;
}

// The entity numbers an argument refers to, in order.
std::vector<int64_t> Refs(std::string_view arg) {
    std::vector<int64_t> refs;
    ForEachCode(arg, [&](size_t i) {
        if (arg[i] == '#')
            refs.push_back(std::strtoll(std::string(arg.substr(i + 1, 20)).c_str(), nullptr, 10));
        return true;
    });
    return refs;
}

int64_t OneRef(std::string_view arg) {
    const std::vector<int64_t> refs = Refs(arg);
    return refs.size() == 1 ? refs.front() : 0;
}

// The entities that show colours, dropped where a product is shown in
// another colour.
bool IsPresentation(std::string_view type) {
    static const std::unordered_set<std::string_view> types = {
        "MECHANICAL_DESIGN_GEOMETRIC_PRESENTATION_REPRESENTATION",
        "STYLED_ITEM",
        "OVER_RIDING_STYLED_ITEM",
        "PRESENTATION_STYLE_ASSIGNMENT",
        "SURFACE_STYLE_USAGE",
        "SURFACE_SIDE_STYLE",
        "SURFACE_STYLE_FILL_AREA",
        "FILL_AREA_STYLE",
        "FILL_AREA_STYLE_COLOUR",
        "COLOUR_RGB",
        "DRAUGHTING_PRE_DEFINED_COLOUR",
        "CURVE_STYLE"};
    return types.count(type) > 0;
}

// The representation items that are bodies of a part.
bool IsBody(std::string_view type) {
    return type == "MANIFOLD_SOLID_BREP" || type == "BREP_WITH_VOIDS" || type == "FACETED_BREP" ||
           type == "SHELL_BASED_SURFACE_MODEL";
}

// A part's text taken apart: its top product and how its shape sits.
class TPartText {
  public:
    explicit TPartText(const std::string& text) : FEntities(ParseEntities(text)) {
        for (const TEntity& e : FEntities)
            MaxId = std::max(MaxId, e.Id);
        // The texts placed are written by the stand-in or by OpenCASCADE,
        // numbered from 1 without gaps to speak of.
        if (MaxId > 4 * static_cast<int64_t>(FEntities.size()) + 1024)
            Unusable("its entity numbers leave too many gaps");
        FIndex.assign(static_cast<size_t>(MaxId) + 1, -1);
        for (size_t k = 0; k < FEntities.size(); ++k)
            FIndex[static_cast<size_t>(FEntities[k].Id)] = static_cast<int64_t>(k);
        FindTop();
    }

    const TEntity* Find(int64_t id) const {
        if (id <= 0 || id > MaxId || FIndex[static_cast<size_t>(id)] < 0) return nullptr;
        return &FEntities[static_cast<size_t>(FIndex[static_cast<size_t>(id)])];
    }

    const std::vector<TEntity>& Entities() const { return FEntities; }

    int64_t MaxId = 0;
    int64_t Product = 0;        // the top product
    int64_t Definition = 0;     // its definition
    int64_t Representation = 0; // its shape representation
    int64_t Context = 0;        // that representation's context
    int64_t Origin = 0;         // an axis placement among its items
    gp_Trsf OriginFrame;        // where that placement puts the part
    std::vector<int64_t> Items; // its items other than axis placements
    // What a colour of the whole part goes on, with the context of the
    // representation holding it: its items, or when it is an assembly of
    // products (several bodies in a library file) the bodies of every shape
    // representation in it.
    std::vector<std::pair<int64_t, int64_t>> Coloured;

  private:
    void FindTop() {
        std::unordered_set<int64_t> used;
        std::vector<int64_t> definitions;
        for (const TEntity& e : FEntities) {
            if (e.Type == "PRODUCT_DEFINITION") definitions.push_back(e.Id);
            if (e.Type == "NEXT_ASSEMBLY_USAGE_OCCURRENCE") {
                const auto args = Args(e.Body);
                if (args.size() >= 5) used.insert(OneRef(args[4]));
            }
        }
        for (int64_t d : definitions)
            if (!used.count(d)) {
                if (Definition) Unusable("it holds more than one top product");
                Definition = d;
            }
        if (!Definition) Unusable("it holds no product");
        const TEntity* definition = Find(Definition);
        const auto definitionArgs = Args(definition->Body);
        const TEntity* formation = definitionArgs.size() >= 3 ? Find(OneRef(definitionArgs[2])) : nullptr;
        const auto formationArgs = formation ? Args(formation->Body) : std::vector<std::string_view>();
        Product = formationArgs.size() >= 3 ? OneRef(formationArgs[2]) : 0;
        const TEntity* product = Find(Product);
        if (!product || product->Type != "PRODUCT") Unusable("its product cannot be read");
        // Its shape: the definition's shape, represented.
        std::unordered_set<int64_t> shapes;
        for (const TEntity& e : FEntities)
            if (e.Type == "PRODUCT_DEFINITION_SHAPE") {
                const auto args = Args(e.Body);
                if (args.size() >= 3 && OneRef(args[2]) == Definition) shapes.insert(e.Id);
            }
        for (const TEntity& e : FEntities)
            if (e.Type == "SHAPE_DEFINITION_REPRESENTATION") {
                const auto args = Args(e.Body);
                if (args.size() >= 2 && shapes.count(OneRef(args[0]))) {
                    Representation = OneRef(args[1]);
                    break;
                }
            }
        const TEntity* rep = Find(Representation);
        if (!rep || rep->Type.empty()) Unusable("its product has no shape representation");
        const auto args = Args(rep->Body);
        if (args.size() < 3) Unusable("its shape representation cannot be read");
        Context = OneRef(args[2]);
        for (int64_t item : Refs(args[1])) {
            const TEntity* e = Find(item);
            if (e && e->Type == "AXIS2_PLACEMENT_3D") {
                if (!Origin) {
                    Origin = item;
                    OriginFrame = Frame(*e);
                }
            } else {
                Items.push_back(item);
            }
        }
        if (!Origin) Unusable("its shape representation has no axis placement");
        for (int64_t item : Items)
            Coloured.emplace_back(item, Context);
        if (!Coloured.empty()) return;
        std::unordered_set<int64_t> seen;
        for (const TEntity& e : FEntities) {
            const std::string_view suffix = "SHAPE_REPRESENTATION";
            if (e.Type.size() < suffix.size() || e.Type.substr(e.Type.size() - suffix.size()) != suffix)
                continue;
            const auto repArgs = Args(e.Body);
            if (repArgs.size() < 2) continue;
            const int64_t context = repArgs.size() >= 3 ? OneRef(repArgs[2]) : 0;
            for (int64_t item : Refs(repArgs[1])) {
                const TEntity* x = Find(item);
                if (x && IsBody(x->Type) && seen.insert(item).second) Coloured.emplace_back(item, context);
            }
        }
    }

    gp_XYZ Triple(int64_t id, const char* type, const gp_XYZ& missing) const {
        const TEntity* e = Find(id);
        if (!e) return missing;
        if (e->Type != type) Unusable("an axis placement cannot be read");
        const auto args = Args(e->Body);
        if (args.size() < 2) Unusable("an axis placement cannot be read");
        std::string list(args[1]);
        for (char& c : list)
            if (c == '(' || c == ')' || c == ',') c = ' ';
        const char* p = list.c_str();
        char* end = nullptr;
        double v[3];
        for (double& x : v) {
            x = std::strtod(p, &end);
            if (end == p) Unusable("an axis placement cannot be read");
            p = end;
        }
        return gp_XYZ(v[0], v[1], v[2]);
    }

    gp_Trsf Frame(const TEntity& axis) const {
        const auto args = Args(axis.Body);
        if (args.size() < 4) Unusable("an axis placement cannot be read");
        const gp_XYZ location = Triple(OneRef(args[1]), "CARTESIAN_POINT", gp_XYZ(0, 0, 0));
        const gp_XYZ z = Triple(OneRef(args[2]), "DIRECTION", gp_XYZ(0, 0, 1));
        const gp_XYZ x = Triple(OneRef(args[3]), "DIRECTION", gp_XYZ(1, 0, 0));
        gp_Trsf frame;
        try {
            frame.SetTransformation(gp_Ax3(gp_Pnt(location), gp_Dir(z), gp_Dir(x)));
        } catch (const Standard_Failure&) {
            Unusable("an axis placement has no direction");
        }
        return frame.Inverted();
    }

    std::vector<TEntity> FEntities;
    std::vector<int64_t> FIndex; // by entity number: its position, -1 for none
};

// Copies a part's entities under new numbers (old + offset), leaving out
// those marked dropped, sending references to replaced numbers elsewhere and
// writing some bodies anew.
void CopyEntities(std::ostream& out, const TPartText& part, int64_t offset, const std::vector<bool>& dropped,
                  const std::unordered_map<int64_t, int64_t>& replace,
                  const std::unordered_map<int64_t, std::string>& rewritten) {
    auto isDropped = [&](int64_t id) {
        return id >= 0 && static_cast<size_t>(id) < dropped.size() && dropped[id];
    };
    std::string chunk;
    chunk.reserve(1 << 17);
    char digits[24];
    auto append = [&](int64_t value) {
        const auto r = std::to_chars(digits, digits + sizeof digits, value);
        chunk.append(digits, r.ptr);
    };
    for (const TEntity& e : part.Entities()) {
        if (isDropped(e.Id) || replace.count(e.Id)) continue;
        const auto own = rewritten.find(e.Id);
        const std::string_view body = own == rewritten.end() ? e.Body : std::string_view(own->second);
        chunk += '#';
        append(e.Id + offset);
        chunk += " = ";
        size_t copied = 0;
        for (size_t i = 0; i < body.size();) {
            const char c = body[i];
            if (c == '\'') {
                i = SkipString(body, i);
            } else if (c == '#') {
                chunk.append(body.data() + copied, i + 1 - copied);
                ++i;
                const int64_t id = Number(body, i);
                const auto it = replace.empty() ? replace.end() : replace.find(id);
                if (it != replace.end())
                    append(it->second);
                else if (isDropped(id))
                    Unusable("an entity refers to a colour that is left out");
                else
                    append(id + offset);
                copied = i;
            } else {
                ++i;
            }
        }
        chunk.append(body.data() + copied, body.size() - copied);
        chunk += ";\n";
        if (chunk.size() > (1 << 16)) {
            out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
            chunk.clear();
        }
    }
    out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
}

struct TCopied {
    int64_t Definition, Representation, Origin;
    gp_Trsf OriginFrame;
};

bool IsIdentity(const gp_Trsf& t) {
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 4; ++c)
            if (std::fabs(t.Value(r, c) - (r == c ? 1.0 : 0.0)) > 1e-12) return false;
    return true;
}

// The product ids written so far (as string literals): readers key products
// by id, so a file shown in two colours, or two parts that hold products of
// one id, get ids of their own.
class TProductIdSet {
  public:
    // The literal itself when no product has it yet, else the literal with
    // the first free suffix "_2", "_3", ...
    std::string Claim(std::string_view literal) {
        std::string id(literal);
        if (id.size() < 2 || id.front() != '\'' || id.back() != '\'') id = steptext::String(id);
        if (FUsed.insert(id).second) return id;
        const std::string stem = id.substr(0, id.size() - 1);
        for (int n = 2;; ++n) {
            std::string next = stem + "_" + std::to_string(n) + "'";
            if (FUsed.insert(next).second) return next;
        }
    }

  private:
    std::unordered_set<std::string> FUsed;
};

// A part shown in another colour: the styles of the part's own colour on the
// items that colour goes on are left out, with every presentation entity
// only they use; the colours its features gave (under the style name
// steptext::kOwnColourStyle) and those of anything else (faces in colours of
// their own) stay. The presentation representations keep the styles that
// stay, or go. Gives the items that keep a colour of their own.
std::unordered_set<int64_t> LeaveOutOwnColour(const TPartText& text, std::vector<bool>& drop,
                                              std::unordered_map<int64_t, std::string>& rewritten) {
    std::unordered_set<int64_t> coloured;
    for (const auto& [item, context] : text.Coloured)
        coloured.insert(item);
    const std::string ownStyle = steptext::String(steptext::kOwnColourStyle);
    std::unordered_set<int64_t> leftOut, keepTheirs;
    for (const TEntity& e : text.Entities())
        if (e.Type == "STYLED_ITEM" || e.Type == "OVER_RIDING_STYLED_ITEM") {
            const auto args = Args(e.Body);
            if (args.size() < 3 || !coloured.count(OneRef(args[2]))) continue;
            if (args[0] == ownStyle)
                keepTheirs.insert(OneRef(args[2]));
            else
                leftOut.insert(e.Id);
        }
    // A style that overrides one left out (OpenCASCADE writes a face's own
    // colour so) stays as a style of its own, over the new colour.
    for (const TEntity& e : text.Entities())
        if (e.Type == "OVER_RIDING_STYLED_ITEM" && !leftOut.count(e.Id)) {
            const auto args = Args(e.Body);
            if (args.size() >= 4 && leftOut.count(OneRef(args[3])))
                rewritten[e.Id] = "STYLED_ITEM(" + std::string(args[0]) + "," + std::string(args[1]) + "," +
                                  std::string(args[2]) + ")";
        }
    // The presentation entities still used: those the staying styles reach.
    std::unordered_set<int64_t> used;
    std::vector<int64_t> stack;
    for (const TEntity& e : text.Entities())
        if ((e.Type == "STYLED_ITEM" || e.Type == "OVER_RIDING_STYLED_ITEM") && !leftOut.count(e.Id))
            stack.push_back(e.Id);
    while (!stack.empty()) {
        const int64_t id = stack.back();
        stack.pop_back();
        const TEntity* e = text.Find(id);
        if (!e || !IsPresentation(e->Type) || leftOut.count(id) || !used.insert(id).second) continue;
        const auto own = rewritten.find(id);
        const std::string_view body = own == rewritten.end() ? e->Body : std::string_view(own->second);
        for (int64_t ref : Refs(body.substr(body.find('('))))
            stack.push_back(ref);
    }
    for (const TEntity& e : text.Entities()) {
        if (!IsPresentation(e.Type) || used.count(e.Id)) continue;
        if (e.Type != "MECHANICAL_DESIGN_GEOMETRIC_PRESENTATION_REPRESENTATION") {
            drop[static_cast<size_t>(e.Id)] = true;
            continue;
        }
        const auto args = Args(e.Body);
        if (args.size() < 3) Unusable("a presentation cannot be read");
        std::string kept;
        for (int64_t item : Refs(args[1]))
            if (!leftOut.count(item)) kept += (kept.empty() ? "" : ",") + Ref(item);
        if (kept.empty())
            drop[static_cast<size_t>(e.Id)] = true;
        else
            rewritten[e.Id] = std::string(e.Type) + "(" + std::string(args[0]) + ",(" + kept + ")," +
                              std::string(args[2]) + ")";
    }
    return keepTheirs;
}

TCopied CopyPart(TEntityWriter& w, const TAssemblyPart& part, int64_t applicationContext,
                 TProductIdSet& productIds) {
    const TPartText text(*part.Text);
    // The part's numbers 1..MaxId become first..first + MaxId - 1.
    const int64_t offset = w.Reserve(text.MaxId) - 1;
    std::unordered_map<int64_t, std::string> rewritten;
    std::unordered_map<int64_t, int64_t> replace;
    // A placement is read as the motion that carries its first axis onto its
    // second. From an axis at the identity every reader takes that the same
    // way; from a part frame elsewhere they do not (OpenCASCADE composes the
    // two axes the other way round, and puts a rotated part somewhere else).
    // So a part whose own frame is not at the identity is placed from an
    // axis at the identity added to its representation.
    int64_t origin = text.Origin + offset;
    if (!IsIdentity(text.OriginFrame)) {
        origin = w.Axis(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0));
        // An entity number the part does not use stands for the new axis.
        const int64_t added = text.MaxId + 1;
        replace[added] = origin;
        const TEntity* rep = text.Find(text.Representation);
        const auto args = Args(rep->Body);
        const std::string_view items = args[1];
        if (items.size() < 2 || items.back() != ')') Unusable("its shape representation cannot be read");
        std::string body = std::string(rep->Type) + "(" + std::string(args[0]) + "," +
                           std::string(items.substr(0, items.size() - 1)) + "," + Ref(added) + ")";
        for (size_t k = 2; k < args.size(); ++k)
            body += "," + std::string(args[k]);
        rewritten[text.Representation] = body + ")";
    }
    std::vector<bool> drop(static_cast<size_t>(text.MaxId) + 1);
    for (const TEntity& e : text.Entities()) {
        // The assembly's application context serves every product.
        if (e.Type == "APPLICATION_CONTEXT") replace[e.Id] = applicationContext;
        if (e.Type == "APPLICATION_PROTOCOL_DEFINITION") drop[e.Id] = true;
    }
    const bool recoloured = part.Colour >= 0 && !text.Coloured.empty();
    std::unordered_set<int64_t> keepTheirs;
    if (recoloured) keepTheirs = LeaveOutOwnColour(text, drop, rewritten);
    // The top product is named after its file; every product copied gets an
    // id of its own.
    for (const TEntity& e : text.Entities()) {
        if (e.Type != "PRODUCT") continue;
        const auto productArgs = Args(e.Body);
        if (productArgs.size() < 2) Unusable("a product cannot be read");
        const bool top = e.Id == text.Product;
        const std::string name = top ? steptext::String(part.Name) : std::string(productArgs[1]);
        std::string product =
            "PRODUCT(" + productIds.Claim(top ? std::string_view(name) : productArgs[0]) + "," + name;
        for (size_t k = 2; k < productArgs.size(); ++k)
            product += "," + std::string(productArgs[k]);
        rewritten[e.Id] = product + ")";
    }
    CopyEntities(w.Out(), text, offset, drop, replace, rewritten);
    if (recoloured) {
        // One presentation for each context the coloured items are in.
        std::map<int64_t, std::vector<int64_t>> byContext;
        for (const auto& [item, context] : text.Coloured)
            if (!keepTheirs.count(item)) byContext[context].push_back(item + offset);
        for (const auto& [context, items] : byContext)
            steptext::WriteColour(w, items, part.Colour, context + offset);
    }
    return TCopied{text.Definition + offset, text.Representation + offset, origin, text.OriginFrame};
}

} // namespace

void WriteAssemblyText(std::ostream& out, const std::string& name, const std::vector<TAssemblyPart>& parts,
                       const std::vector<TAssemblyUse>& uses) {
    steptext::WriteHeader(out, name, "Vornix assembly");
    TEntityWriter w(out);
    const int64_t application = steptext::WriteApplicationContext(w);
    const steptext::TProductIds assembly = steptext::WriteProduct(w, application, name);
    TProductIdSet productIds;
    productIds.Claim(steptext::String(name));
    std::string items = Ref(w.Axis(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0)));

    std::vector<TCopied> copied;
    for (const TAssemblyPart& part : parts)
        copied.push_back(CopyPart(w, part, application, productIds));

    int number = 0;
    for (const TAssemblyUse& use : uses) {
        const TCopied& part = copied.at(use.Part);
        if (std::fabs(use.Placement.ScaleFactor() - 1.0) > 1e-9)
            Unusable("a placement is not a rigid motion");
        // A part read on its own stands moved by its own frame (so OpenCASCADE
        // reads it, and the stand-in shows it); the placement moves it from there.
        const gp_Trsf frame = use.Placement * part.OriginFrame;
        const gp_Mat& m = frame.HVectorialPart();
        const int64_t axis =
            w.Axis(gp_Pnt(frame.TranslationPart()), gp_Dir(m.Column(3)), gp_Dir(m.Column(1)));
        items += "," + Ref(axis);
        const int64_t transformation =
            w.Add("ITEM_DEFINED_TRANSFORMATION('',''," + Ref(part.Origin) + "," + Ref(axis) + ")");
        const int64_t relationship =
            w.Add("( REPRESENTATION_RELATIONSHIP(''," + std::string("''") + "," + Ref(part.Representation) +
                  "," + Ref(assembly.Representation) + ") REPRESENTATION_RELATIONSHIP_WITH_TRANSFORMATION(" +
                  Ref(transformation) + ") SHAPE_REPRESENTATION_RELATIONSHIP() )");
        const int64_t occurrence = w.Add("NEXT_ASSEMBLY_USAGE_OCCURRENCE('" + std::to_string(++number) +
                                         "'," + steptext::String(use.Name) + ",''," +
                                         Ref(assembly.Definition) + "," + Ref(part.Definition) + ",$)");
        const int64_t shape =
            w.Add("PRODUCT_DEFINITION_SHAPE('Placement','Placement of an item'," + Ref(occurrence) + ")");
        w.Add("CONTEXT_DEPENDENT_SHAPE_REPRESENTATION(" + Ref(relationship) + "," + Ref(shape) + ")");
    }
    w.Put(assembly.Representation, "SHAPE_REPRESENTATION('',(" + items + ")," + Ref(assembly.Context) + ")");
    steptext::WriteContext(w, assembly.Context);
    steptext::WriteTrailer(out);
}

} // namespace vornix

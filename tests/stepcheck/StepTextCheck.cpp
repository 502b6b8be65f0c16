/*
 * Checks the text of a STEP exchange file structurally, without a geometry kernel. TParser reads
 * the DATA section into instances, each made of one record per entity name, holding typed values.
 * TChecker indexes those instances by number and then runs a fixed series of checks over them:
 * references, known names, contexts, product and occurrence ids, placements, style use, edge loop
 * chaining, and face and solid orientation. The orientation checks rebuild points, directions,
 * axes, lines and sampled circles from the text to compare same-sense flags with the direction the
 * loops run, and to find the sign of a solid's volume. Faults are readable sentences, and the
 * checker keeps at most 50 of its own. CheckStepFile adds the OpenCASCADE load check, and
 * StyledColours reads fill colours per styled entity type.
 */
#include "tests/stepcheck/StepTextCheck.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

namespace stepcheck {

namespace {

// ---------------------------------------------------------------------------
// The exchange structure, parsed.

struct TValue {
    // Items holds a list's elements, or the single argument of a typed value such as
    // LENGTH_MEASURE(1.). A binary becomes a Str with empty Text.
    enum TKind { Ref, Str, Num, Enum, List, Typed, Omitted, Derived } Kind = Omitted;
    int64_t Id = 0;            // Ref
    std::string Text;          // Str, Enum (without dots), Typed (the type name)
    double Number = 0;         // Num
    std::vector<TValue> Items; // List, Typed (its one argument)
};

struct TRecord {
    std::string Type;
    std::vector<TValue> Args;
};

// A complex instance, #5 = (A(...) B(...)), gives one record per entity name in order. A simple
// instance gives exactly one.
struct TInstance {
    int64_t Id = 0;
    std::vector<TRecord> Records; // one for a simple instance
    // Returns the first record of that type, or null when there is none.
    const TRecord* Part(const std::string& type) const {
        for (const TRecord& r : Records)
            if (r.Type == type) return &r;
        return nullptr;
    }
};

// A recursive descent parser over S with cursor P. S is held by reference, so the text must
// outlive the parser, and Faults is the checker's own vector.
class TParser {
  public:
    TParser(const std::string& text, std::vector<std::string>& faults) : S(text), Faults(faults) {}

    // Requires DATA; at the start of a line and resumes six characters later, just past it.
    // Reading stops at ENDSEC; or at the first instance that fails to parse. Instances read before
    // the failure are kept, with the fault recorded.
    std::vector<TInstance> Data() {
        std::vector<TInstance> out;
        const size_t data = S.find("\nDATA;");
        if (data == std::string::npos) {
            Faults.push_back("no DATA section");
            return out;
        }
        P = data + 6;
        for (;;) {
            Skip();
            if (P >= S.size()) {
                Faults.push_back("the DATA section has no end");
                break;
            }
            if (S.compare(P, 7, "ENDSEC;") == 0) break;
            TInstance instance;
            if (!Instance(instance)) break;
            out.push_back(std::move(instance));
        }
        return out;
    }

  private:
    // Skips whitespace and comments in any mix. A comment with no end consumes the rest of the
    // text.
    void Skip() {
        for (;;) {
            while (P < S.size() && std::isspace(static_cast<unsigned char>(S[P])))
                ++P;
            if (S.compare(P, 2, "/*") != 0) return;
            const size_t end = S.find("*/", P + 2);
            P = end == std::string::npos ? S.size() : end + 2;
        }
    }

    // Always returns false, so a caller can return its result directly, and records the cursor
    // position with the reason.
    bool Fail(const std::string& why) {
        std::ostringstream m;
        m << "cannot parse at character " << P << ": " << why;
        Faults.push_back(m.str());
        return false;
    }

    bool Expect(char c) {
        Skip();
        if (P >= S.size() || S[P] != c) return Fail(std::string("'") + c + "' expected");
        ++P;
        return true;
    }

    // Reads letters, digits and underscores. It returns empty when none are present at the cursor.
    std::string Keyword() {
        Skip();
        const size_t start = P;
        while (P < S.size() && (std::isalnum(static_cast<unsigned char>(S[P])) || S[P] == '_'))
            ++P;
        return S.substr(start, P - start);
    }

    // Handles both #12 = LINE(...); and #12 = (A(...) B(...));. A complex instance ends at its
    // closing parenthesis with no commas between records, and either form must end with ';'.
    bool Instance(TInstance& instance) {
        if (!Expect('#')) return false;
        char* end = nullptr;
        instance.Id = std::strtoll(S.c_str() + P, &end, 10);
        P = static_cast<size_t>(end - S.c_str());
        if (!Expect('=')) return false;
        Skip();
        if (P < S.size() && S[P] == '(') {
            ++P;
            for (;;) {
                Skip();
                if (P < S.size() && S[P] == ')') {
                    ++P;
                    break;
                }
                TRecord r;
                if (!Record(r)) return false;
                instance.Records.push_back(std::move(r));
            }
        } else {
            TRecord r;
            if (!Record(r)) return false;
            instance.Records.push_back(std::move(r));
        }
        return Expect(';');
    }

    bool Record(TRecord& r) {
        r.Type = Keyword();
        if (r.Type.empty()) return Fail("an entity name expected");
        TValue list;
        if (!ListOf(list)) return false;
        r.Args = std::move(list.Items);
        return true;
    }

    // Accepts an empty list "()". Otherwise values are separated by commas and followed by ')';
    // anything else is a fault.
    bool ListOf(TValue& list) {
        list.Kind = TValue::List;
        if (!Expect('(')) return false;
        Skip();
        if (P < S.size() && S[P] == ')') {
            ++P;
            return true;
        }
        for (;;) {
            TValue v;
            if (!Value(v)) return false;
            list.Items.push_back(std::move(v));
            Skip();
            if (P < S.size() && S[P] == ',') {
                ++P;
                continue;
            }
            return Expect(')');
        }
    }

    // Chooses the kind of value from its first character after skipping whitespace and comments.
    bool Value(TValue& v) {
        Skip();
        if (P >= S.size()) return Fail("a value expected");
        const char c = S[P];
        if (c == '#') {
            ++P;
            char* end = nullptr;
            v.Kind = TValue::Ref;
            v.Id = std::strtoll(S.c_str() + P, &end, 10);
            if (end == S.c_str() + P) return Fail("an entity number expected");
            P = static_cast<size_t>(end - S.c_str());
            return true;
        }
        if (c == '\'') {
            v.Kind = TValue::Str;
            for (++P; P < S.size(); ++P) {
                if (S[P] == '\'') {
                    // A doubled quote inside a string is one quote, so 'it''s' reads as it's.
                    if (P + 1 < S.size() && S[P + 1] == '\'') {
                        v.Text += '\'';
                        ++P;
                        continue;
                    }
                    ++P;
                    return true;
                }
                v.Text += S[P];
            }
            return Fail("a string has no end");
        }
        // '$' marks an omitted value and '*' a derived one. Neither carries data.
        if (c == '$' || c == '*') {
            v.Kind = c == '$' ? TValue::Omitted : TValue::Derived;
            ++P;
            return true;
        }
        // The dots are dropped, so .T. gives Text "T", which is what Flag tests.
        if (c == '.') {
            const size_t end = S.find('.', P + 1);
            if (end == std::string::npos) return Fail("an enumeration has no end");
            v.Kind = TValue::Enum;
            v.Text = S.substr(P + 1, end - P - 1);
            P = end + 1;
            return true;
        }
        if (c == '(') return ListOf(v);
        // A binary's digits are skipped and not kept.
        if (c == '"') {
            const size_t end = S.find('"', P + 1);
            if (end == std::string::npos) return Fail("a binary has no end");
            v.Kind = TValue::Str;
            P = end + 1;
            return true;
        }
        // Scans sign, digits, an optional point with digits and an optional exponent, then
        // converts the span. For example, -1.5E-3 gives -0.0015, and a STEP real like 2. with a
        // bare point is accepted.
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+') {
            const size_t start = P;
            if (c == '-' || c == '+') ++P;
            while (P < S.size() && std::isdigit(static_cast<unsigned char>(S[P])))
                ++P;
            if (P < S.size() && S[P] == '.') {
                ++P;
                while (P < S.size() && std::isdigit(static_cast<unsigned char>(S[P])))
                    ++P;
            }
            if (P < S.size() && (S[P] == 'E' || S[P] == 'e')) {
                ++P;
                if (P < S.size() && (S[P] == '-' || S[P] == '+')) ++P;
                while (P < S.size() && std::isdigit(static_cast<unsigned char>(S[P])))
                    ++P;
            }
            v.Kind = TValue::Num;
            v.Number = std::strtod(S.substr(start, P - start).c_str(), nullptr);
            return true;
        }
        // A typed parameter such as LENGTH_MEASURE(0.5) keeps the type name in Text and its
        // arguments in Items.
        if (std::isalpha(static_cast<unsigned char>(c))) {
            v.Kind = TValue::Typed;
            v.Text = Keyword();
            TValue inner;
            if (!ListOf(inner)) return false;
            v.Items = std::move(inner.Items);
            return true;
        }
        return Fail(std::string("unexpected '") + c + "'");
    }

    const std::string& S;
    std::vector<std::string>& Faults;
    size_t P = 0;
};

// The entities of the AP214 schema that the stand-in's writer and
// OpenCASCADE's translator write.
const std::set<std::string>& KnownNames() {
    // Built once on first use. Any record type or typed parameter outside this set is reported by
    // Names.
    static const std::set<std::string> names = {
        "ADVANCED_BREP_SHAPE_REPRESENTATION",
        "ADVANCED_FACE",
        "APPLICATION_CONTEXT",
        "APPLICATION_PROTOCOL_DEFINITION",
        "AXIS1_PLACEMENT",
        "AXIS2_PLACEMENT_3D",
        "B_SPLINE_CURVE",
        "B_SPLINE_CURVE_WITH_KNOTS",
        "B_SPLINE_SURFACE",
        "B_SPLINE_SURFACE_WITH_KNOTS",
        "BOUNDED_CURVE",
        "BOUNDED_SURFACE",
        "BREP_WITH_VOIDS",
        "CARTESIAN_POINT",
        "CIRCLE",
        "CLOSED_SHELL",
        "COLOUR_RGB",
        "CONICAL_SURFACE",
        "CONTEXT_DEPENDENT_SHAPE_REPRESENTATION",
        "CURVE",
        "CURVE_STYLE",
        "CYLINDRICAL_SURFACE",
        "DIRECTION",
        "DRAUGHTING_PRE_DEFINED_COLOUR",
        "DRAUGHTING_PRE_DEFINED_CURVE_FONT",
        "EDGE_CURVE",
        "EDGE_LOOP",
        "ELLIPSE",
        "FACE_BOUND",
        "FACE_OUTER_BOUND",
        "FILL_AREA_STYLE",
        "FILL_AREA_STYLE_COLOUR",
        "GEOMETRIC_CURVE_SET",
        "GEOMETRIC_REPRESENTATION_CONTEXT",
        "GEOMETRIC_REPRESENTATION_ITEM",
        "GLOBAL_UNCERTAINTY_ASSIGNED_CONTEXT",
        "GLOBAL_UNIT_ASSIGNED_CONTEXT",
        "ITEM_DEFINED_TRANSFORMATION",
        "LENGTH_MEASURE",
        "LENGTH_UNIT",
        "LINE",
        "MANIFOLD_SOLID_BREP",
        "MANIFOLD_SURFACE_SHAPE_REPRESENTATION",
        "MECHANICAL_DESIGN_GEOMETRIC_PRESENTATION_REPRESENTATION",
        "NAMED_UNIT",
        "NEXT_ASSEMBLY_USAGE_OCCURRENCE",
        "ORIENTED_CLOSED_SHELL",
        "ORIENTED_EDGE",
        "OVER_RIDING_STYLED_ITEM",
        "PCURVE",
        "PLANE",
        "PLANE_ANGLE_MEASURE",
        "PLANE_ANGLE_UNIT",
        "POSITIVE_LENGTH_MEASURE",
        "PRESENTATION_LAYER_ASSIGNMENT",
        "PRESENTATION_STYLE_ASSIGNMENT",
        "PRODUCT",
        "PRODUCT_CONTEXT",
        "PRODUCT_DEFINITION",
        "PRODUCT_DEFINITION_CONTEXT",
        "PRODUCT_DEFINITION_FORMATION",
        "PRODUCT_DEFINITION_FORMATION_WITH_SPECIFIED_SOURCE",
        "PRODUCT_DEFINITION_SHAPE",
        "PRODUCT_RELATED_PRODUCT_CATEGORY",
        "PRODUCT_TYPE",
        "RATIONAL_B_SPLINE_CURVE",
        "RATIONAL_B_SPLINE_SURFACE",
        "REPRESENTATION",
        "REPRESENTATION_CONTEXT",
        "REPRESENTATION_ITEM",
        "REPRESENTATION_RELATIONSHIP",
        "REPRESENTATION_RELATIONSHIP_WITH_TRANSFORMATION",
        "SHAPE_DEFINITION_REPRESENTATION",
        "SHAPE_REPRESENTATION",
        "SHAPE_REPRESENTATION_RELATIONSHIP",
        "SHELL_BASED_SURFACE_MODEL",
        "SI_UNIT",
        "SOLID_ANGLE_UNIT",
        "SPHERICAL_SURFACE",
        "STYLED_ITEM",
        "SURFACE",
        "SURFACE_CURVE",
        "SURFACE_OF_LINEAR_EXTRUSION",
        "SURFACE_OF_REVOLUTION",
        "SURFACE_SIDE_STYLE",
        "SURFACE_STYLE_FILL_AREA",
        "SURFACE_STYLE_USAGE",
        "TOROIDAL_SURFACE",
        "TRIMMED_CURVE",
        "UNCERTAINTY_MEASURE_WITH_UNIT",
        "VALUE_REPRESENTATION_ITEM",
        "VECTOR",
        "VERTEX_LOOP",
        "VERTEX_POINT",
        "CONVERSION_BASED_UNIT",
        "DIMENSIONAL_EXPONENTS",
        "LENGTH_MEASURE_WITH_UNIT",
        "PLANE_ANGLE_MEASURE_WITH_UNIT",
        "DEFINITIONAL_REPRESENTATION",
        "PARAMETRIC_REPRESENTATION_CONTEXT",
        "OPEN_SHELL",
        "CONNECTED_FACE_SET",
        "FACE_SURFACE",
        "POLYLINE",
        "DESCRIPTIVE_REPRESENTATION_ITEM",
        "PROPERTY_DEFINITION",
        "PROPERTY_DEFINITION_REPRESENTATION",
        "SHAPE_ASPECT",
        "INVISIBILITY",
        "COLOUR",
        "CURVE_STYLE_FONT",
        "CURVE_STYLE_FONT_PATTERN",
        "COUNT_MEASURE",
        "RATIO_MEASURE",
        "PARAMETER_VALUE",
        "POSITIVE_RATIO_MEASURE",
        "DESCRIPTIVE_MEASURE",
        "MEASURE_REPRESENTATION_ITEM",
        "AREA_MEASURE",
        "VOLUME_MEASURE",
        "AREA_UNIT",
        "VOLUME_UNIT",
        "DERIVED_UNIT",
        "DERIVED_UNIT_ELEMENT",
        "QUASI_UNIFORM_CURVE",
        "QUASI_UNIFORM_SURFACE",
        "UNIFORM_CURVE",
        "UNIFORM_SURFACE",
        "BEZIER_CURVE",
        "BEZIER_SURFACE",
        "OFFSET_SURFACE",
        "OFFSET_CURVE_3D",
        "HYPERBOLA",
        "PARABOLA",
        "SEAM_CURVE",
        "DEGENERATE_TOROIDAL_SURFACE",
        "RECTANGULAR_TRIMMED_SURFACE",
        "COMPOSITE_CURVE",
        "COMPOSITE_CURVE_SEGMENT",
    };
    return names;
}

// ---------------------------------------------------------------------------
// Geometry read from the text.

using TVec = std::array<double, 3>;

TVec Sub(const TVec& a, const TVec& b) {
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
TVec Add(const TVec& a, const TVec& b) {
    return {a[0] + b[0], a[1] + b[1], a[2] + b[2]};
}
TVec Scale(const TVec& a, double k) {
    return {a[0] * k, a[1] * k, a[2] * k};
}
double Dot(const TVec& a, const TVec& b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
TVec Cross(const TVec& a, const TVec& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
double Length(const TVec& a) {
    return std::sqrt(Dot(a, a));
}
// A zero vector is returned as it is, so an unusable direction stays zero instead of becoming NaN.
TVec Unit(const TVec& a) {
    const double l = Length(a);
    return l > 0 ? Scale(a, 1 / l) : a;
}

// Parses in the constructor. For an id defined twice, the first definition stays in the index,
// because emplace does not replace it.
class TChecker {
  public:
    explicit TChecker(const std::string& text) {
        TParser parser(text, Faults);
        Instances = parser.Data();
        for (size_t k = 0; k < Instances.size(); ++k) {
            const int64_t id = Instances[k].Id;
            if (!ById.emplace(id, k).second) Fault("#" + std::to_string(id) + " is defined more than once");
        }
    }

    // Runs each check in this order and returns the faults, including any the parser recorded.
    std::vector<std::string> Run() {
        References();
        Names();
        Contexts();
        Products();
        Occurrences();
        Placements();
        Colours();
        Styles();
        Loops();
        Faces();
        return Faults;
    }

  private:
    // Checker faults stop being kept once 50 are held. The parser's faults are added to the same
    // vector directly.
    void Fault(const std::string& text) {
        if (Faults.size() < 50) Faults.push_back(text);
    }

    const TInstance* Find(int64_t id) const {
        const auto it = ById.find(id);
        return it == ById.end() ? nullptr : &Instances[it->second];
    }
    // The simple instance of that type under the number; null when none.
    const TRecord* Find(int64_t id, const std::string& type) const {
        const TInstance* i = Find(id);
        return i && i->Records.size() == 1 && i->Records[0].Type == type ? &i->Records[0] : nullptr;
    }
    static const TValue* Arg(const TRecord& r, size_t k) { return k < r.Args.size() ? &r.Args[k] : nullptr; }
    // Gives 0 when the argument is missing or is not a reference. A lookup with 0 then finds
    // nothing unless a #0 is defined.
    static int64_t RefArg(const TRecord& r, size_t k) {
        const TValue* v = Arg(r, k);
        return v && v->Kind == TValue::Ref ? v->Id : 0;
    }
    // Non-reference items in the list are skipped, and a missing argument gives an empty list.
    static std::vector<int64_t> RefList(const TRecord& r, size_t k) {
        std::vector<int64_t> ids;
        if (const TValue* v = Arg(r, k))
            for (const TValue& item : v->Items)
                if (item.Kind == TValue::Ref) ids.push_back(item.Id);
        return ids;
    }
    // True only for .T.; .F., .U., a missing argument or any other kind all give false.
    static bool Flag(const TRecord& r, size_t k) {
        const TValue* v = Arg(r, k);
        return v && v->Kind == TValue::Enum && v->Text == "T";
    }
    // Visits matching records of complex instances too, passing the whole instance along with the
    // record.
    template <class Fn> void ForEachRecord(const std::string& type, Fn fn) const {
        for (const TInstance& i : Instances)
            for (const TRecord& r : i.Records)
                if (r.Type == type) fn(i, r);
    }

    // Walks nested lists and typed values recursively. The fault names the instance whose argument
    // tree holds the dangling reference.
    void References() {
        std::function<void(int64_t, const TValue&)> visit = [&](int64_t owner, const TValue& v) {
            if (v.Kind == TValue::Ref && !ById.count(v.Id))
                Fault("#" + std::to_string(owner) + " refers to #" + std::to_string(v.Id) +
                      ", which is not defined");
            for (const TValue& item : v.Items)
                visit(owner, item);
        };
        for (const TInstance& i : Instances)
            for (const TRecord& r : i.Records)
                for (const TValue& v : r.Args)
                    visit(i.Id, v);
    }

    // Checks both record types and the type names of typed parameters nested at any depth.
    void Names() {
        std::function<void(int64_t, const TValue&)> visit = [&](int64_t owner, const TValue& v) {
            if (v.Kind == TValue::Typed && !KnownNames().count(v.Text))
                Fault("#" + std::to_string(owner) + " holds the unknown type " + v.Text);
            for (const TValue& item : v.Items)
                visit(owner, item);
        };
        for (const TInstance& i : Instances)
            for (const TRecord& r : i.Records) {
                if (!KnownNames().count(r.Type))
                    Fault("#" + std::to_string(i.Id) + " is of the unknown entity " + r.Type);
                for (const TValue& v : r.Args)
                    visit(i.Id, v);
            }
    }

    // Each of these entities must occur exactly once, so both zero and two are faults.
    void Contexts() {
        for (const char* type : {"APPLICATION_CONTEXT", "APPLICATION_PROTOCOL_DEFINITION"}) {
            int count = 0;
            ForEachRecord(type, [&](const TInstance&, const TRecord&) { ++count; });
            if (count != 1) Fault(std::string(type) + " occurs " + std::to_string(count) + " times");
        }
    }

    // The product id is argument 0. A missing or non-string id counts as the empty id, so two such
    // products clash with each other.
    void Products() {
        std::map<std::string, int64_t> ids;
        ForEachRecord("PRODUCT", [&](const TInstance& i, const TRecord& r) {
            const TValue* id = Arg(r, 0);
            const std::string text = id ? id->Text : "";
            const auto [it, added] = ids.emplace(text, i.Id);
            if (!added)
                Fault("#" + std::to_string(i.Id) + " and #" + std::to_string(it->second) +
                      " are two products with the id '" + text + "'");
        });
    }

    // Occurrence ids need only be unique within the same relating definition, argument 3. The
    // occurrence name, argument 1, must be a non-empty string.
    void Occurrences() {
        std::map<int64_t, std::set<std::string>> ids; // by the assembly's definition
        ForEachRecord("NEXT_ASSEMBLY_USAGE_OCCURRENCE", [&](const TInstance& i, const TRecord& r) {
            const TValue* id = Arg(r, 0);
            const std::string text = id ? id->Text : "";
            if (!ids[RefArg(r, 3)].insert(text).second)
                Fault("#" + std::to_string(i.Id) + " repeats the occurrence id '" + text + "'");
            const TValue* name = Arg(r, 1);
            if (!name || name->Kind != TValue::Str || name->Text.empty())
                Fault("#" + std::to_string(i.Id) + " is an occurrence without its name");
        });
    }

    // Every entity a shape representation holds, through any chain of
    // references from its items, by the representation's context.
    std::map<int64_t, std::unordered_set<int64_t>> HeldByContext() const {
        std::map<int64_t, std::unordered_set<int64_t>> held;
        // The suffix match takes in every entity name ending in SHAPE_REPRESENTATION, such as
        // ADVANCED_BREP_SHAPE_REPRESENTATION.
        const std::string suffix = "SHAPE_REPRESENTATION";
        for (const TInstance& i : Instances)
            for (const TRecord& r : i.Records) {
                if (r.Type.size() < suffix.size() ||
                    r.Type.compare(r.Type.size() - suffix.size(), suffix.size(), suffix) != 0)
                    continue;
                // Items are argument 1 and the context is argument 2. All representations that
                // share a context fill one set, and the items themselves are included. The seen
                // set stops revisits, so shared or cyclic references end.
                std::unordered_set<int64_t>& seen = held[RefArg(r, 2)];
                std::vector<int64_t> stack = RefList(r, 1);
                while (!stack.empty()) {
                    const int64_t id = stack.back();
                    stack.pop_back();
                    if (!seen.insert(id).second) continue;
                    const TInstance* e = Find(id);
                    if (!e) continue;
                    // Pushes every reference found in the record's arguments, nested lists
                    // included, for the depth-first walk.
                    std::function<void(const TValue&)> refs = [&](const TValue& v) {
                        if (v.Kind == TValue::Ref) stack.push_back(v.Id);
                        for (const TValue& item : v.Items)
                            refs(item);
                    };
                    for (const TRecord& er : e->Records)
                        for (const TValue& v : er.Args)
                            refs(v);
                }
            }
        return held;
    }

    // A style is seen only through a presentation representation listing it,
    // in the context of a shape representation that holds what it styles.
    void Styles() {
        // Maps each listed item (argument 1) to the contexts (argument 2) of every presentation
        // representation listing it.
        std::map<int64_t, std::set<int64_t>> presentedIn; // styled item: the contexts presenting it
        ForEachRecord("MECHANICAL_DESIGN_GEOMETRIC_PRESENTATION_REPRESENTATION",
                      [&](const TInstance&, const TRecord& r) {
                          for (int64_t item : RefList(r, 1))
                              presentedIn[item].insert(RefArg(r, 2));
                      });
        std::map<int64_t, std::unordered_set<int64_t>> held;
        bool heldKnown = false;
        for (const char* type : {"STYLED_ITEM", "OVER_RIDING_STYLED_ITEM"})
            ForEachRecord(type, [&](const TInstance& i, const TRecord& r) {
                const auto contexts = presentedIn.find(i.Id);
                if (contexts == presentedIn.end()) {
                    Fault("#" + std::to_string(i.Id) +
                          " is a style that no presentation representation lists");
                    return;
                }
                // Overriding styles only have to be listed. The held check below applies only to
                // plain styled items.
                if (std::string(type) != "STYLED_ITEM") return;
                // The reach map is costly, so it is built only on the first plain styled item that
                // needs it, and then reused.
                if (!heldKnown) {
                    held = HeldByContext();
                    heldKnown = true;
                }
                // The styled item is argument 2. It is enough that any one presenting context
                // holds it.
                const int64_t item = RefArg(r, 2);
                bool reached = false;
                for (int64_t context : contexts->second) {
                    const auto it = held.find(context);
                    reached = reached || (it != held.end() && it->second.count(item));
                }
                if (!reached)
                    Fault("#" + std::to_string(i.Id) + " styles #" + std::to_string(item) +
                          ", which no shape representation of its presentation's context holds");
            });
    }

    // Collects argument 1 references across all records of a representation, skipping records with
    // fewer than two arguments. An unknown id gives an empty set.
    std::set<int64_t> Items(int64_t representation) const {
        std::set<int64_t> items;
        const TInstance* i = Find(representation);
        if (!i) return items;
        for (const TRecord& r : i->Records)
            if (r.Args.size() >= 2)
                for (int64_t id : RefList(r, 1))
                    items.insert(id);
        return items;
    }

    void Placements() {
        ForEachRecord("REPRESENTATION_RELATIONSHIP_WITH_TRANSFORMATION",
                      [&](const TInstance& i, const TRecord& t) {
                          // The placement must be a complex instance with a
                          // REPRESENTATION_RELATIONSHIP part, and argument 0 of the transformation
                          // record must lead to an ITEM_DEFINED_TRANSFORMATION.
                          const TRecord* relation = i.Part("REPRESENTATION_RELATIONSHIP");
                          const TRecord* transformation = Find(RefArg(t, 0), "ITEM_DEFINED_TRANSFORMATION");
                          if (!relation || !transformation) {
                              Fault("#" + std::to_string(i.Id) +
                                    " is a placement without its relationship or transformation");
                              return;
                          }
                          // The relationship's argument 2 is paired with the transformation's
                          // argument 2, and argument 3 with argument 3.
                          if (!Items(RefArg(*relation, 2)).count(RefArg(*transformation, 2)))
                              Fault("#" + std::to_string(i.Id) +
                                    ": the first axis of its transformation is not an item of "
                                    "the placed representation");
                          if (!Items(RefArg(*relation, 3)).count(RefArg(*transformation, 3)))
                              Fault("#" + std::to_string(i.Id) +
                                    ": the second axis of its transformation is not an item of "
                                    "the representation placed into");
                          // Readers compose a placement from any other first
                          // axis in different ways (OpenCASCADE the other way
                          // round), so the part lands in different places.
                          TVec origin, z, x;
                          // Identity means origin (0,0,0), z (0,0,1) and x (1,0,0), each within
                          // 1e-9. An axis that cannot be read is not judged here.
                          if (Axis(RefArg(*transformation, 2), origin, z, x) &&
                              (Length(origin) > 1e-9 || Length(Sub(z, TVec{0, 0, 1})) > 1e-9 ||
                               Length(Sub(x, TVec{1, 0, 0})) > 1e-9))
                              Fault("#" + std::to_string(i.Id) +
                                    ": the first axis of its transformation is not at the identity");
                      });
    }

    // Counts plain and overriding styles together by their styled item, so one of each on the same
    // item is already a fault.
    void Colours() {
        std::map<int64_t, int> styles;
        for (const char* type : {"STYLED_ITEM", "OVER_RIDING_STYLED_ITEM"})
            ForEachRecord(type, [&](const TInstance&, const TRecord& r) { ++styles[RefArg(r, 2)]; });
        for (const auto& [item, count] : styles)
            if (count > 1)
                Fault("#" + std::to_string(item) + " is styled " + std::to_string(count) + " times");
    }

    // The start and end vertex of an oriented edge as its loop runs it.
    bool Ends(int64_t orientedEdge, int64_t& start, int64_t& end, const TRecord** curve,
              bool* forward) const {
        // Argument 3 of an oriented edge is its edge curve, and argument 4 is its orientation.
        const TRecord* oriented = Find(orientedEdge, "ORIENTED_EDGE");
        if (!oriented) return false;
        const TRecord* edge = Find(RefArg(*oriented, 3), "EDGE_CURVE");
        if (!edge) return false;
        const bool orientation = Flag(*oriented, 4);
        // Vertices are arguments 1 and 2 of the edge curve, swapped when the orientation is not
        // .T.. For example, an edge from #7 to #9 used with .F. runs from #9 to #7.
        start = RefArg(*edge, orientation ? 1 : 2);
        end = RefArg(*edge, orientation ? 2 : 1);
        if (curve) *curve = edge;
        if (forward) *forward = orientation;
        return true;
    }

    // Each edge must end where the next one starts, with the last wrapping to the first. For
    // example, 1→2, 2→3, 3→1 chains, and 1→2, 3→1 does not. Only the first break is reported.
    void Loops() {
        ForEachRecord("EDGE_LOOP", [&](const TInstance& i, const TRecord& r) {
            const std::vector<int64_t> edges = RefList(r, 1);
            std::vector<std::pair<int64_t, int64_t>> ends;
            for (int64_t e : edges) {
                int64_t s = 0, t = 0;
                if (!Ends(e, s, t, nullptr, nullptr)) {
                    Fault("#" + std::to_string(i.Id) + " holds #" + std::to_string(e) +
                          ", which is not an oriented edge of an edge curve");
                    return;
                }
                ends.emplace_back(s, t);
            }
            for (size_t k = 0; k < ends.size(); ++k)
                if (ends[k].second != ends[(k + 1) % ends.size()].first) {
                    Fault("#" + std::to_string(i.Id) + " does not chain: edge " + std::to_string(k + 1) +
                          " ends where the next does not start");
                    return;
                }
        });
    }

    bool Point(int64_t id, TVec& p) const {
        const TRecord* vertex = Find(id, "VERTEX_POINT");
        // Accepts either a vertex point or a cartesian point directly, and needs exactly three
        // coordinates.
        const TRecord* point = Find(vertex ? RefArg(*vertex, 1) : id, "CARTESIAN_POINT");
        if (!point || point->Args.size() < 2 || point->Args[1].Items.size() != 3) return false;
        for (size_t k = 0; k < 3; ++k)
            p[k] = point->Args[1].Items[k].Number;
        return true;
    }
    bool Direction(int64_t id, TVec& d) const {
        const TRecord* r = Find(id, "DIRECTION");
        if (!r || r->Args.size() < 2 || r->Args[1].Items.size() != 3) return false;
        for (size_t k = 0; k < 3; ++k)
            d[k] = r->Args[1].Items[k].Number;
        // Directions are normalised, so unscaled values in the text still give unit axes.
        d = Unit(d);
        return true;
    }
    // An axis placement: origin, z axis and x axis.
    bool Axis(int64_t id, TVec& origin, TVec& z, TVec& x) const {
        const TRecord* r = Find(id, "AXIS2_PLACEMENT_3D");
        if (!r || !Point(RefArg(*r, 1), origin)) return false;
        // Missing axis or reference directions default to z and x. The x axis is then made
        // perpendicular to z, so z = (0,0,1) with x = (1,0,1) gives x = (1,0,0).
        z = {0, 0, 1};
        x = {1, 0, 0};
        if (RefArg(*r, 2) && !Direction(RefArg(*r, 2), z)) return false;
        if (RefArg(*r, 3) && !Direction(RefArg(*r, 3), x)) return false;
        x = Unit(Sub(x, Scale(z, Dot(x, z))));
        return true;
    }

    // The points of a loop as it runs, arcs sampled; false when it holds a
    // curve other than lines and circles.
    bool LoopPoints(int64_t loop, bool orientation, std::vector<TVec>& points) const {
        const TRecord* r = Find(loop, "EDGE_LOOP");
        if (!r) return false;
        std::vector<TVec> run;
        for (int64_t e : RefList(*r, 1)) {
            int64_t s = 0, t = 0;
            const TRecord* edge = nullptr;
            bool forward = true;
            if (!Ends(e, s, t, &edge, &forward)) return false;
            TVec a, b;
            if (!Point(s, a) || !Point(t, b)) return false;
            // Each edge adds only its start point. Its end is the next edge's start, so the run
            // closes on the first point.
            run.push_back(a);
            const TInstance* curve = Find(RefArg(*edge, 3));
            if (!curve || curve->Records.size() != 1) return false;
            const TRecord& c = curve->Records[0];
            if (c.Type == "LINE") continue;
            if (c.Type != "CIRCLE") return false;
            TVec centre, z, x;
            if (!Axis(RefArg(c, 1), centre, z, x) || !Arg(c, 2)) return false;
            const TVec y = Cross(z, x);
            // The radius is argument 2 of the circle. The point angles are measured in the
            // circle's own x, y frame.
            const double radius = Arg(c, 2)->Number;
            auto angle = [&](const TVec& p) {
                const TVec d = Sub(p, centre);
                return std::atan2(Dot(d, y), Dot(d, x));
            };
            // The loop runs the circle's own way when the edge's sense and
            // its orientation in the loop agree.
            const bool along = Flag(*edge, 4) == forward;
            const double twoPi = 2 * std::acos(-1.0);
            // The sweep is pushed into (0, 2π] when running with the circle and into [-2π, 0) when
            // running against it. For example, from 0 to π/2 against the circle sweeps -3π/2. A
            // closed circle, with start equal to end, sweeps a full turn.
            double from = angle(a), sweep = angle(b) - from;
            if (along) {
                while (sweep <= 1e-12)
                    sweep += twoPi;
            } else {
                while (sweep >= -1e-12)
                    sweep -= twoPi;
            }
            // Adds 23 interior samples per arc. The ends come from the edges themselves.
            const int steps = 24;
            for (int k = 1; k < steps; ++k) {
                const double t2 = from + sweep * k / steps;
                run.push_back(
                    Add(centre, Add(Scale(x, radius * std::cos(t2)), Scale(y, radius * std::sin(t2)))));
            }
        }
        // A bound with orientation .F. runs its loop backwards, so the collected points are
        // reversed as one run.
        if (!orientation) std::reverse(run.begin(), run.end());
        points.insert(points.end(), run.begin(), run.end());
        return true;
    }

    struct TFaceLoops {
        std::vector<std::vector<TVec>> Loops;
        // Half the sum of fan-triangle cross products. For a planar loop this is the area times
        // the normal by the right-hand rule, so a unit square running counter-clockwise in the xy
        // plane gives (0,0,1).
        TVec Area{0, 0, 0}; // the vector area of all its loops
    };
    // Bounds are argument 1, and the bound's own orientation is its argument 2. Vertex loops add
    // no area and are skipped. A non-bound or a curve other than a line or circle makes the whole
    // face unreadable.
    bool FaceLoops(const TRecord& face, TFaceLoops& out) const {
        for (int64_t b : RefList(face, 1)) {
            const TInstance* bound = Find(b);
            if (!bound || bound->Records.size() != 1) return false;
            const TRecord& br = bound->Records[0];
            if (br.Type != "FACE_BOUND" && br.Type != "FACE_OUTER_BOUND") return false;
            if (Find(RefArg(br, 1), "VERTEX_LOOP")) continue;
            std::vector<TVec> points;
            if (!LoopPoints(RefArg(br, 1), Flag(br, 2), points) || points.size() < 3) return false;
            for (size_t k = 1; k + 1 < points.size(); ++k)
                out.Area = Add(out.Area,
                               Scale(Cross(Sub(points[k], points[0]), Sub(points[k + 1], points[0])), 0.5));
            out.Loops.push_back(std::move(points));
        }
        return true;
    }

    // A cylinder face that is not a whole turn: its loops' vector area points
    // along the mean of its normals, away from the axis where the face's
    // normal agrees with the surface's (same sense), towards it otherwise.
    void CylinderFace(const TRecord& face, int64_t id) {
        // The cylinder is the face's argument 2, and its radius is argument 2 of the cylinder.
        // Faces that cannot be read are left unjudged.
        const TRecord* cylinder = Find(RefArg(face, 2), "CYLINDRICAL_SURFACE");
        TVec origin, z, x;
        TFaceLoops loops;
        if (!cylinder || !Axis(RefArg(*cylinder, 1), origin, z, x) || !FaceLoops(face, loops)) return;
        TVec mean{0, 0, 0};
        size_t count = 0;
        for (const auto& points : loops.Loops)
            for (const TVec& point : points) {
                mean = Add(mean, point);
                ++count;
            }
        if (count == 0) return;
        // The radial direction runs from the axis to the mean of all loop points, with its
        // component along the axis removed.
        TVec radial = Sub(Scale(mean, 1.0 / static_cast<double>(count)), origin);
        radial = Sub(radial, Scale(z, Dot(radial, z)));
        const double radius = Arg(*cylinder, 2) ? Arg(*cylinder, 2)->Number : 0;
        // A whole turn (or nearly) has no mean direction to judge by.
        if (Length(radial) < 1e-3 * radius || Length(loops.Area) < 1e-9 * radius * radius) return;
        // Argument 3 of the face is its same-sense flag. When it is .F., the expected direction of
        // the loops' area turns towards the axis.
        const double along = Dot(loops.Area, Unit(radial)) * (Flag(face, 3) ? 1 : -1);
        if (along <= 0) Fault("#" + std::to_string(id) + ": its same-sense flag disagrees with its loops");
    }

    // The divergence of (p·d)d is d·d = 1, so summing (centroid·d)(d·area) over the triangles of
    // the plane faces gives the volume. The term is exact, because it is linear over each
    // triangle. For example, a unit cube with d = (0,0,1) gets 1 from its top face, 0 from its
    // bottom, and nothing from its sides.
    void Faces() {
        ForEachRecord("MANIFOLD_SOLID_BREP", [&](const TInstance& solid, const TRecord& r) {
            const TRecord* shell = Find(RefArg(r, 1), "CLOSED_SHELL");
            if (!shell) return;
            // Volume by the divergence of F(p) = (p.d) d, d the cylinders'
            // common axis: F is tangent to those cylinders, so only the plane
            // faces count.
            std::vector<std::pair<const TRecord*, int64_t>> faces;
            // Cleared by any face that is not an advanced face, any surface other than a plane or
            // cylinder, or cylinders whose axes differ. The volume sign is judged only while it
            // holds.
            bool planesAndParallelCylinders = true;
            TVec axis{0, 0, 0};
            for (int64_t f : RefList(*shell, 1)) {
                const TRecord* face = Find(f, "ADVANCED_FACE");
                if (!face) {
                    planesAndParallelCylinders = false;
                    continue;
                }
                faces.emplace_back(face, f);
                const TInstance* surface = Find(RefArg(*face, 2));
                const std::string type =
                    surface && surface->Records.size() == 1 ? surface->Records[0].Type : "";
                if (type == "CYLINDRICAL_SURFACE") {
                    TVec o, z, x;
                    if (!Axis(RefArg(surface->Records[0], 1), o, z, x)) {
                        planesAndParallelCylinders = false;
                    } else if (Length(axis) == 0) {
                        axis = z;
                    } else if (Length(Cross(axis, z)) > 1e-9) {
                        planesAndParallelCylinders = false;
                    }
                } else if (type != "PLANE") {
                    planesAndParallelCylinders = false;
                }
            }
            // Without cylinders any unit direction works for the volume, so z is used.
            if (Length(axis) == 0) axis = {0, 0, 1};
            double volume = 0;
            for (const auto& [face, id] : faces) {
                // Every cylinder face gets its own orientation check, even on solids whose volume
                // is not judged.
                CylinderFace(*face, id);
                const TRecord* plane = Find(RefArg(*face, 2), "PLANE");
                if (!plane) continue;
                TVec origin, z, x;
                TFaceLoops loops;
                if (!Axis(RefArg(*plane, 1), origin, z, x) || !FaceLoops(*face, loops)) {
                    planesAndParallelCylinders = false;
                    continue;
                }
                // The plane's z axis, flipped when the same-sense flag is .F., must point the same
                // way as the loops' area.
                const TVec normal = Flag(*face, 3) ? z : Scale(z, -1);
                const double area = Dot(loops.Area, normal);
                if (area <= 0)
                    Fault("#" + std::to_string(id) + ": its same-sense flag disagrees with its loops");
                for (const auto& points : loops.Loops)
                    for (size_t k = 1; k + 1 < points.size(); ++k) {
                        const TVec t =
                            Scale(Cross(Sub(points[k], points[0]), Sub(points[k + 1], points[0])), 0.5);
                        const TVec centroid = Scale(Add(points[0], Add(points[k], points[k + 1])), 1.0 / 3);
                        volume += Dot(centroid, axis) * Dot(axis, t);
                    }
            }
            // A closed shell with outward normals gives a positive volume, so zero or less means
            // the faces point inward.
            if (planesAndParallelCylinders && volume <= 0)
                Fault("#" + std::to_string(solid.Id) + ": its faces point into it (volume " +
                      std::to_string(volume) + ")");
        });
    }

  public:
    // Follows each plain styled item through its style assignment, surface usage, side style, fill
    // area and fill colour down to an RGB colour. Colours are collected per entity type of the
    // styled item, such as ADVANCED_FACE or MANIFOLD_SOLID_BREP.
    std::map<std::string, std::set<int>> StyledColours() const {
        std::map<std::string, std::set<int>> out;
        ForEachRecord("STYLED_ITEM", [&](const TInstance&, const TRecord& r) {
            const TInstance* item = Find(RefArg(r, 2));
            if (!item || item->Records.size() != 1) return;
            for (int64_t assignment : RefList(r, 1)) {
                const TRecord* a = Find(assignment, "PRESENTATION_STYLE_ASSIGNMENT");
                for (int64_t usageId : a ? RefList(*a, 0) : std::vector<int64_t>()) {
                    const TRecord* usage = Find(usageId, "SURFACE_STYLE_USAGE");
                    const TRecord* side = usage ? Find(RefArg(*usage, 1), "SURFACE_SIDE_STYLE") : nullptr;
                    for (int64_t areaId : side ? RefList(*side, 1) : std::vector<int64_t>()) {
                        const TRecord* area = Find(areaId, "SURFACE_STYLE_FILL_AREA");
                        const TRecord* fill = area ? Find(RefArg(*area, 0), "FILL_AREA_STYLE") : nullptr;
                        for (int64_t colourId : fill ? RefList(*fill, 1) : std::vector<int64_t>()) {
                            const TRecord* fc = Find(colourId, "FILL_AREA_STYLE_COLOUR");
                            const TRecord* rgb = fc ? Find(RefArg(*fc, 1), "COLOUR_RGB") : nullptr;
                            if (!rgb || rgb->Args.size() < 4) continue;
                            auto byte = [&](size_t k) {
                                // RGB components are arguments 1 to 3, after the name. They are
                                // packed with red in the low byte, so (0, 0.5, 1) gives 128 << 8 |
                                // 255 << 16.
                                return static_cast<int>(std::lround(rgb->Args[k].Number * 255));
                            };
                            out[item->Records[0].Type].insert(byte(1) | (byte(2) << 8) | (byte(3) << 16));
                        }
                    }
                }
            }
        });
        return out;
    }

  private:
    std::vector<std::string> Faults;
    std::vector<TInstance> Instances;
    // Maps an instance number to its index in Instances.
    std::unordered_map<int64_t, size_t> ById;
};

} // namespace

// Each call parses the text afresh, so StyledColours on the same text parses it again.
std::vector<std::string> CheckStepText(const std::string& text) {
    return TChecker(text).Run();
}

std::map<std::string, std::set<int>> StyledColours(const std::string& text) {
    return TChecker(text).StyledColours();
}

// The file is read as raw bytes. An unreadable file gives empty text, which yields "no DATA
// section" here and "the file cannot be read" from the load check. Load check entries are prefixed
// so they can be told apart from the text checks.
std::vector<std::string> CheckStepFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<std::string> faults = CheckStepText(text.str());
    for (const std::string& f : LoadCheckFailures(path))
        faults.push_back("load check: " + f);
    return faults;
}

} // namespace stepcheck

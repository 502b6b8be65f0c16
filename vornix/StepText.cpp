/*
 * Produces the text of a STEP Part 21 file: number and string encodings, the header and trailer,
 * and numbered entities. TEntityWriter hands out ascending entity numbers and writes each entity
 * as one line. Reserve lets a caller take a number now and Put the entity later, once the entities
 * it refers to exist. The helper functions write the product structure, the unit context and the
 * colour styling this way, and return the numbers callers link to.
 */
#include "vornix/StepText.h"

#include "TypeLibs/OleExceptions.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <map>

namespace vornix::steptext {

// Recasts the shortest round-trip form for Part 21: a decimal point is always present, and the
// exponent is written with E and without a plus sign or leading zeros. For example, 2.5 gives
// "2.5", 100 gives "100.", 1e-07 gives "1.E-7" and 1.5e+20 gives "1.5E20". Negative zero also
// gives "0.".
std::string Real(double value) {
    if (!std::isfinite(value)) throw EOleException("A coordinate is not a finite number");
    if (value == 0) return "0.";
    char text[40];
    const auto result = std::to_chars(text, text + sizeof text, value);
    std::string shortest(text, result.ptr);
    const size_t e = shortest.find('e');
    std::string mantissa = shortest.substr(0, e);
    if (mantissa.find('.') == std::string::npos) mantissa += '.';
    if (e == std::string::npos) return mantissa;
    return mantissa + "E" + std::to_string(std::stoi(shortest.substr(e + 1)));
}

namespace {

// The code point of the UTF-8 sequence at text[i] and its length; length 0
// when the bytes there are not UTF-8.
char32_t DecodeUtf8(const std::string& text, size_t i, size_t& length) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b = byte(i);
    // The lead byte alone decides how many bytes the sequence should have; 0 marks a byte that
    // cannot start one.
    size_t n = b >= 0xF0 && b <= 0xF4 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 && b < 0xE0 ? 2 : 0;
    length = 0;
    if (n == 0 || i + n > text.size()) return 0;
    // The mask keeps the lead byte's payload bits: five for two-byte sequences, four for three,
    // three for four.
    char32_t code = b & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms, values past U+10FFFF and surrogates. For example, E0 80 80 decodes
    // to 0, which is below 0x800, so its length stays 0.
    if (code < least[n] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    length = n;
    return code;
}

// Writes value as exactly that many uppercase hex digits, zero-padded.
void AppendHex(std::string& out, unsigned value, int digits) {
    static const char* hex = "0123456789ABCDEF";
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
        out += hex[(value >> shift) & 0xF];
}

} // namespace

std::string String(const std::string& text) {
    std::string out = "'";
    std::string wide; // code units of a \X2\ run not yet closed
    auto closeWide = [&] {
        if (wide.empty()) return;
        out += "\\X2\\" + wide + "\\X0\\";
        wide.clear();
    };
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7F) {
            closeWide();
            if (c == '\'')
                out += "''";
            else if (c == '\\')
                out += "\\\\";
            else
                out += static_cast<char>(c);
            ++i;
            continue;
        }
        size_t length = 0;
        // Control characters and DEL are taken with length 1, so they go into the wide run as
        // well.
        char32_t code = c < 0x80 ? c : DecodeUtf8(text, i, length);
        if (c < 0x80) length = 1;
        if (length == 0) {
            // Not UTF-8: the byte as an ISO 8859-1 character.
            closeWide();
            out += "\\X\\";
            AppendHex(out, c, 2);
            ++i;
            continue;
        }
        // Characters beyond the 16-bit range become a surrogate pair. For U+1F600, 0xF600 remains
        // after subtracting 0x10000, giving D800+0x3D = D83D and DC00+0x200 = DE00.
        if (code >= 0x10000) {
            code -= 0x10000;
            AppendHex(wide, 0xD800 + (static_cast<unsigned>(code) >> 10), 4);
            AppendHex(wide, 0xDC00 + (static_cast<unsigned>(code) & 0x3FF), 4);
        } else {
            AppendHex(wide, static_cast<unsigned>(code), 4);
        }
        i += length;
    }
    closeWide();
    return out + "'";
}

std::string Ref(int64_t id) {
    return "#" + std::to_string(id);
}

void WriteHeader(std::ostream& out, const std::string& name, const std::string& description) {
    char stamp[32] = "";
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // If the local time cannot be found, the stamp stays empty and the file name entry holds ''.
    if (localtime_r(&now, &local)) std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &local);
    out << "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((" << String(description) << "),'2;1');\n"
        << "FILE_NAME(" << String(name) << ",'" << stamp
        << "',('Author'),('Vornix'),'Vornix STEP writer','Vornix','Unknown');\n"
        << "FILE_SCHEMA(('AUTOMOTIVE_DESIGN { 1 0 10303 214 1 1 1 1 }'));\nENDSEC;\nDATA;\n";
}

void WriteTrailer(std::ostream& out) {
    out << "ENDSEC;\nEND-ISO-10303-21;\n";
}

int64_t TEntityWriter::Add(const std::string& text) {
    const int64_t id = FNext++;
    Put(id, text);
    return id;
}

void TEntityWriter::Put(int64_t id, const std::string& text) {
    FOut << '#' << id << " = " << text << ";\n";
}

// Every reserved number must later be given to Put, or references to it point at nothing. Entities
// therefore need not appear in number order.
int64_t TEntityWriter::Reserve(int64_t count) {
    const int64_t first = FNext;
    FNext += count;
    return first;
}

int64_t TEntityWriter::Point(const gp_Pnt& p) {
    return Add("CARTESIAN_POINT('',(" + Real(p.X()) + "," + Real(p.Y()) + "," + Real(p.Z()) + "))");
}

int64_t TEntityWriter::Direction(const gp_Dir& d) {
    return Add("DIRECTION('',(" + Real(d.X()) + "," + Real(d.Y()) + "," + Real(d.Z()) + "))");
}

int64_t TEntityWriter::Axis(const gp_Pnt& location, const gp_Dir& axis, const gp_Dir& xDirection) {
    const int64_t p = Point(location), z = Direction(axis), x = Direction(xDirection);
    return Add("AXIS2_PLACEMENT_3D(''," + Ref(p) + "," + Ref(z) + "," + Ref(x) + ")");
}

int64_t WriteApplicationContext(TEntityWriter& w) {
    // The protocol definition takes the lower number even though it refers to the context written
    // after it.
    const int64_t protocol = w.Reserve(1);
    const int64_t context =
        w.Add("APPLICATION_CONTEXT('core data for automotive mechanical design processes')");
    w.Put(protocol, "APPLICATION_PROTOCOL_DEFINITION('international standard','automotive_design',2000," +
                        Ref(context) + ")");
    return context;
}

TProductIds WriteProduct(TEntityWriter& w, int64_t applicationContext, const std::string& name) {
    TProductIds ids;
    ids.ApplicationContext = applicationContext;
    // The name serves as both the product's id and its name.
    const std::string text = String(name), app = Ref(applicationContext);
    const int64_t productContext = w.Add("PRODUCT_CONTEXT(''," + app + ",'mechanical')");
    ids.Product = w.Add("PRODUCT(" + text + "," + text + ",'',(" + Ref(productContext) + "))");
    const int64_t formation = w.Add("PRODUCT_DEFINITION_FORMATION('',''," + Ref(ids.Product) + ")");
    const int64_t definitionContext =
        w.Add("PRODUCT_DEFINITION_CONTEXT('part definition'," + app + ",'design')");
    ids.Definition =
        w.Add("PRODUCT_DEFINITION('design',''," + Ref(formation) + "," + Ref(definitionContext) + ")");
    const int64_t shape = w.Add("PRODUCT_DEFINITION_SHAPE('',''," + Ref(ids.Definition) + ")");
    // Reserved because their contents come later: WritePartText puts the representation once its
    // solids exist, and WriteContext fills the context.
    ids.Representation = w.Reserve(1);
    ids.Context = w.Reserve(1);
    w.Add("SHAPE_DEFINITION_REPRESENTATION(" + Ref(shape) + "," + Ref(ids.Representation) + ")");
    w.Add("PRODUCT_RELATED_PRODUCT_CATEGORY('part',$,(" + Ref(ids.Product) + "))");
    return ids;
}

void WriteContext(TEntityWriter& w, int64_t id) {
    // Lengths are in centimetres and angles in radians; the 1.E-07 uncertainty is measured in that
    // length unit.
    const int64_t length = w.Add("( LENGTH_UNIT() NAMED_UNIT(*) SI_UNIT(.CENTI.,.METRE.) )");
    const int64_t angle = w.Add("( NAMED_UNIT(*) PLANE_ANGLE_UNIT() SI_UNIT($,.RADIAN.) )");
    const int64_t solidAngle = w.Add("( NAMED_UNIT(*) SI_UNIT($,.STERADIAN.) SOLID_ANGLE_UNIT() )");
    const int64_t uncertainty = w.Add("UNCERTAINTY_MEASURE_WITH_UNIT(LENGTH_MEASURE(1.E-07)," + Ref(length) +
                                      ",'distance_accuracy_value','confusion accuracy')");
    w.Put(id, "( GEOMETRIC_REPRESENTATION_CONTEXT(3) GLOBAL_UNCERTAINTY_ASSIGNED_CONTEXT((" +
                  Ref(uncertainty) + ")) GLOBAL_UNIT_ASSIGNED_CONTEXT((" + Ref(length) + "," + Ref(angle) +
                  "," + Ref(solidAngle) +
                  ")) REPRESENTATION_CONTEXT('Context #1','3D Context with UNIT and " + "UNCERTAINTY') )");
}

// Applies one colour to all the items, through WriteColours with the default style name.
void WriteColour(TEntityWriter& w, const std::vector<int64_t>& items, int colour, int64_t context) {
    std::vector<std::pair<int64_t, int>> styled;
    for (int64_t item : items)
        styled.emplace_back(item, colour);
    WriteColours(w, styled, context);
}

void WriteColours(TEntityWriter& w, const std::vector<std::pair<int64_t, int>>& items, int64_t context,
                  const char* styleName) {
    // An empty list writes nothing, not even the presentation representation.
    if (items.empty()) return;
    std::map<int, int64_t> assignments; // by colour
    std::string styled;
    for (const auto& [item, colour] : items) {
        // A new map entry is 0, which marks a colour whose style chain has not been written yet.
        // Each chain is written once per distinct colour and shared by every item of that colour.
        int64_t& assignment = assignments[colour];
        if (!assignment) {
            // The colour's low byte is red. For example, 0x0000FF gives COLOUR_RGB('',1.,0.,0.).
            const int r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
            const int64_t rgb = w.Add("COLOUR_RGB(''," + Real(r / 255.0) + "," + Real(g / 255.0) + "," +
                                      Real(b / 255.0) + ")");
            const int64_t fillColour = w.Add("FILL_AREA_STYLE_COLOUR(''," + Ref(rgb) + ")");
            const int64_t fill = w.Add("FILL_AREA_STYLE('',(" + Ref(fillColour) + "))");
            const int64_t area = w.Add("SURFACE_STYLE_FILL_AREA(" + Ref(fill) + ")");
            const int64_t side = w.Add("SURFACE_SIDE_STYLE('',(" + Ref(area) + "))");
            const int64_t usage = w.Add("SURFACE_STYLE_USAGE(.BOTH.," + Ref(side) + ")");
            assignment = w.Add("PRESENTATION_STYLE_ASSIGNMENT((" + Ref(usage) + "))");
        }
        const int64_t id =
            w.Add("STYLED_ITEM(" + String(styleName) + ",(" + Ref(assignment) + ")," + Ref(item) + ")");
        styled += (styled.empty() ? "" : ",") + Ref(id);
    }
    // One presentation representation gathers every styled item of this call in the given context.
    w.Add("MECHANICAL_DESIGN_GEOMETRIC_PRESENTATION_REPRESENTATION('',(" + styled + ")," + Ref(context) +
          ")");
}

} // namespace vornix::steptext

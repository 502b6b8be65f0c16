/*
 * Reads an IDF board file and its library file with a small parser of its own, and from them
 * computes reference geometry in centimetres. Sections splits a file into dot-headed sections of
 * whitespace-separated fields. Read turns those records into a Board, and Loops groups outline
 * points by label. Area and Bounds handle straight edges and arcs through ArcCentre, with a
 * two-point loop of a ±360-degree angle taken as a full circle. PlacedBox moves a library entry's
 * loops to a placement, mirrors them for bottom-side parts, and sets the Z range from the height
 * and thickness.
 */
#include "tests/realboards/ExpectedBoard.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace expected {

namespace {

constexpr double kPi = 3.141592653589793;

// Any byte up to space separates fields. A field that starts with '"' runs to the next quote and
// may hold spaces, with the quotes dropped; with no closing quote it runs to the line's end.
// Example: a "b c" d gives a, b c, d.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && static_cast<unsigned char>(line[i]) <= ' ')
            ++i;
        if (i >= line.size()) break;
        std::string f;
        if (line[i] == '"') {
            size_t j = line.find('"', i + 1);
            if (j == std::string::npos) j = line.size();
            f = line.substr(i + 1, j - i - 1);
            i = j + 1;
        } else {
            while (i < line.size() && static_cast<unsigned char>(line[i]) > ' ')
                f += line[i++];
        }
        out.push_back(f);
    }
    return out;
}

double Num(const std::string& s) {
    size_t used = 0;
    // stod throws by itself on text with no number at its start. The check below also rejects
    // trailing text such as "1.5mm".
    double v = std::stod(s, &used);
    if (used != s.size()) throw std::runtime_error("not a number: " + s);
    return v;
}

// These are centimetres per unit: 1 mm is 0.1 cm, and 1 thou is 0.001 inch, which is 0.00254 cm.
double ToCm(const std::string& units) {
    if (units == "MM") return 0.1;
    if (units == "THOU") return 2.54e-3;
    throw std::runtime_error("unknown units " + units);
}

struct Section {
    std::string name;
    std::vector<std::string> head; // fields of the section line
    std::vector<std::vector<std::string>> records;
};

// A line starting with '.' opens a section named without the dot, and ".END_..." closes it. Lines
// that start with '#' and records outside any section are skipped. cur is taken again after each
// push_back because a growing vector may move its elements.
std::vector<Section> Sections(const std::string& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot open " + file);
    std::vector<Section> out;
    std::string line;
    Section* cur = nullptr;
    while (std::getline(in, line)) {
        auto f = Fields(line);
        if (f.empty() || f[0][0] == '#') continue;
        if (f[0][0] == '.') {
            if (f[0].rfind(".END_", 0) == 0) {
                cur = nullptr;
            } else {
                out.push_back({f[0].substr(1), f, {}});
                cur = &out.back();
            }
            continue;
        }
        if (cur) cur->records.push_back(f);
    }
    return out;
}

// Loop points from records "label x y angle", scaled to centimetres.
std::vector<Loop> Loops(const std::vector<std::vector<std::string>>& recs, size_t first, double scale) {
    std::vector<Loop> loops;
    for (size_t i = first; i < recs.size(); ++i) {
        const auto& r = recs[i];
        if (r.size() < 4) throw std::runtime_error("short loop record");
        int label = static_cast<int>(Num(r[0]));
        // Consecutive records with the same label form one loop. A label that comes back after
        // another one starts a new loop.
        if (loops.empty() || loops.back().label != label) loops.push_back({label, {}});
        loops.back().points.push_back({Num(r[1]) * scale, Num(r[2]) * scale, Num(r[3])});
    }
    return loops;
}

void ArcCentre(const LoopPoint& a, const LoopPoint& b, double* cx, double* cy, double* r) {
    // Centre of the arc from a to b sweeping b.angle degrees (counter-clockwise when positive).
    double sweep = b.angle * kPi / 180.0;
    // Worked case: a=(0,0), b=(2,0), sweep 90 gives chord 2, h=1/tan45=1, centre (1,1) and r=√2. A
    // full 360-degree sweep makes tan(180°) about 0 and h huge, which is why callers treat circles
    // separately.
    double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
    double dx = b.x - a.x, dy = b.y - a.y;
    double chord = std::hypot(dx, dy);
    double h = chord / 2 / std::tan(sweep / 2); // signed distance from chord midpoint to centre
    *cx = mx - dy / chord * h;
    *cy = my + dx / chord * h;
    *r = std::hypot(a.x - *cx, a.y - *cy);
}

} // namespace

// A new Box starts inverted at ±1e300, so its first Add sets both its min and its max.
void Box::Add(double x, double y) {
    minX = std::min(minX, x);
    minY = std::min(minY, y);
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
}

void Box::Add(const Box& b) {
    // Adding an empty box's inverted corners would push the max out to 1e300, so empty boxes are
    // skipped.
    if (b.Empty()) return;
    Add(b.minX, b.minY);
    Add(b.maxX, b.maxY);
}

double Loop::Area() const {
    // A circle is stored as its centre and a point on it; r is their distance.
    if (points.size() == 2 && std::fabs(std::fabs(points[1].angle) - 360) < 1e-9) {
        double r = std::hypot(points[1].x - points[0].x, points[1].y - points[0].y);
        return kPi * r * r;
    }
    // The shoelace term of each edge is summed, plus each arc's circular segment r²/2·(s−sin s),
    // signed by the arc's direction; a 180° arc of radius 1 adds π/2. No edge from the last point
    // back to the first is added, so the loop must end on its first point.
    double a = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        const auto& p = points[i - 1];
        const auto& q = points[i];
        a += (p.x * q.y - q.x * p.y) / 2;
        if (q.angle != 0) {
            double cx, cy, r;
            ArcCentre(p, q, &cx, &cy, &r);
            double s = std::fabs(q.angle) * kPi / 180.0;
            a += (q.angle > 0 ? 1 : -1) * r * r / 2 * (s - std::sin(s));
        }
    }
    // Taking the absolute value makes the result independent of the loop's winding direction.
    return std::fabs(a);
}

Box Loop::Bounds() const {
    Box b;
    if (points.size() == 2 && std::fabs(std::fabs(points[1].angle) - 360) < 1e-9) {
        double r = std::hypot(points[1].x - points[0].x, points[1].y - points[0].y);
        b.Add(points[0].x - r, points[0].y - r);
        b.Add(points[0].x + r, points[0].y + r);
        return b;
    }
    for (size_t i = 0; i < points.size(); ++i) {
        b.Add(points[i].x, points[i].y);
        if (i == 0 || points[i].angle == 0) continue;
        double cx, cy, r;
        ArcCentre(points[i - 1], points[i], &cx, &cy, &r);
        double start = std::atan2(points[i - 1].y - cy, points[i - 1].x - cx) * 180 / kPi;
        double sweep = points[i].angle;
        // every axis direction the sweep passes
        for (int k = -8; k <= 8; ++k) {
            double ax = k * 90.0;
            double t = sweep > 0 ? ax - start : start - ax;
            if (t > 0 && t < std::fabs(sweep))
                b.Add(cx + r * std::cos(ax * kPi / 180), cy + r * std::sin(ax * kPi / 180));
        }
    }
    return b;
}

double Board::OutlineArea() const {
    double a = 0;
    for (const auto& l : outline)
        a += (l.label == 0 ? 1 : -1) * l.Area();
    return a;
}

double Board::HoleArea() const {
    double a = 0;
    for (const auto& h : holes)
        a += kPi * h.diameter * h.diameter / 4;
    return a;
}

Box Board::OutlineBox() const {
    Box b;
    // Only label 0 loops are used; cut-outs do not extend the box.
    for (const auto& l : outline)
        if (l.label == 0) b.Add(l.Bounds());
    return b;
}

const LibraryEntry* Board::Entry(const std::string& package, const std::string& partNumber) const {
    for (const auto& e : library)
        if (e.package == package && e.partNumber == partNumber) return &e;
    return nullptr;
}

Box3 PlacedBox(const LibraryEntry& entry, const Placement& placement, double thickness) {
    // A bottom-side part is mirrored in y, then rotated by 180 minus its rotation. Example: point
    // (1,2) at (10,10) on the bottom with rotation 0 gives py=−2, c=−1 and s≈0, so it lands at
    // (9,12): x is mirrored.
    const double a = (placement.top ? placement.rotation : 180 - placement.rotation) * kPi / 180;
    const double c = std::cos(a), s = std::sin(a);
    Box3 out;
    for (const auto& loop : entry.loops) {
        Loop moved = loop;
        for (auto& p : moved.points) {
            const double px = p.x, py = placement.top ? p.y : -p.y; // the flip mirrors y
            p.x = placement.x + c * px - s * py;
            p.y = placement.y + s * px + c * py;
            if (!placement.top) p.angle = -p.angle; // a mirrored arc turns the other way
        }
        out.xy.Add(moved.Bounds());
    }
    if (placement.top) {
        out.minZ = 0;
        out.maxZ = entry.height;
    } else {
        // A bottom part hangs below the board's lower face, from −thickness−height up to
        // −thickness.
        out.minZ = -thickness - entry.height;
        out.maxZ = -thickness;
    }
    return out;
}

Board Read(const std::string& boardFile, const std::string& libraryFile) {
    Board board;
    auto sections = Sections(boardFile);
    // The first section must be HEADER with at least two records, because the units are read from
    // the last field of its second record.
    if (sections.empty() || sections[0].name != "HEADER" || sections[0].records.size() < 2)
        throw std::runtime_error("no header in " + boardFile);
    // Example: "MM" gives 0.1, so a thickness of 1.6 becomes 0.16 cm.
    double scale = ToCm(sections[0].records[1].back());
    for (const auto& s : sections) {
        if (s.name == "BOARD_OUTLINE" || s.name == "PANEL_OUTLINE") {
            // The first record holds the thickness and the loop points follow it. A later outline
            // section replaces an earlier one.
            board.thickness = Num(s.records.at(0).at(0)) * scale;
            board.outline = Loops(s.records, 1, scale);
        } else if (s.name == "DRILLED_HOLES") {
            for (const auto& r : s.records) {
                if (r.size() < 7) throw std::runtime_error("short hole record");
                board.holes.push_back({Num(r[0]) * scale, Num(r[1]) * scale, Num(r[2]) * scale, r[3], r[4],
                                       r[5], r.size() > 6 ? r[6] : ""});
            }
        } else if (s.name == "PLACEMENT") {
            // Each placement takes two records: package, part number and refdes, then x y offset
            // rotation side. A last unpaired record is ignored.
            for (size_t i = 0; i + 1 < s.records.size(); i += 2) {
                const auto& a = s.records[i];
                const auto& b = s.records[i + 1];
                if (a.size() < 3 || b.size() < 5) throw std::runtime_error("short placement record");
                board.placements.push_back({a[0], a[1], a[2], Num(b[0]) * scale, Num(b[1]) * scale,
                                            Num(b[2]) * scale, Num(b[3]), b[4] == "TOP"});
            }
        }
    }
    for (const auto& s : Sections(libraryFile)) {
        if (s.name != "ELECTRICAL" && s.name != "MECHANICAL") continue;
        const auto& h = s.records.at(0);
        if (h.size() < 4) throw std::runtime_error("short library section header");
        // Each library section carries its own units, so library values may use units other than
        // the board's.
        double lscale = ToCm(h[2]);
        board.library.push_back({h[0], h[1], Num(h[3]) * lscale, Loops(s.records, 1, lscale)});
    }
    return board;
}

} // namespace expected

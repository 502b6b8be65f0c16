// The text of STEP files (ISO 10303-21) as the stand-in writes them itself:
// values in their exchange form, entity instances numbered as they are
// written, the header and the trailer.
#pragma once

#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace vornix::steptext {

// A real as STEP writes it: the shortest text that reads back as the same
// double, always with a decimal point ("0.", "1.5", "-2.5E-07").
std::string Real(double value);
// A string literal with its quotes: apostrophes and backslashes escaped,
// characters beyond ASCII encoded (\X2\...\X0\ for UTF-8 text, \X\hh for
// other bytes).
std::string String(const std::string& text);
// "#n".
std::string Ref(int64_t id);

// The first line, the header (file name, time stamp, AP214 schema) and the
// start of the data section; and the end of the file.
void WriteHeader(std::ostream& out, const std::string& name, const std::string& description);
void WriteTrailer(std::ostream& out);

// Writes entity instances with consecutive numbers from a given start.
class TEntityWriter {
  public:
    TEntityWriter(std::ostream& out, int64_t first = 1) : FOut(out), FNext(first) {}
    // Writes "#n = <text>;" and gives n.
    int64_t Add(const std::string& text);
    // Writes "#id = <text>;" under a reserved number.
    void Put(int64_t id, const std::string& text);
    // The number the next entity gets, and reserving a range of numbers.
    int64_t Next() const { return FNext; }
    int64_t Reserve(int64_t count);
    std::ostream& Out() { return FOut; }

    int64_t Point(const gp_Pnt& p);
    int64_t Direction(const gp_Dir& d);
    // AXIS2_PLACEMENT_3D of a location, an axis and a reference direction.
    int64_t Axis(const gp_Pnt& location, const gp_Dir& axis, const gp_Dir& xDirection);

  private:
    std::ostream& FOut;
    int64_t FNext;
};

// The product structure, units and colours that part and assembly files
// share.
struct TProductIds {
    int64_t ApplicationContext = 0;
    int64_t Product = 0;
    int64_t Definition = 0;
    int64_t Representation = 0; // to be written by the caller under this number
    int64_t Context = 0;        // the geometric context, centimetres
};
// The application protocol and context.
int64_t WriteApplicationContext(TEntityWriter& w);
// A product of that name with its definition, its shape definition and
// category; reserves the numbers of its representation and of its context,
// which WriteContext writes.
TProductIds WriteProduct(TEntityWriter& w, int64_t applicationContext, const std::string& name);
void WriteContext(TEntityWriter& w, int64_t id);
// The presentation of items in one colour ($00BBGGRR bytes, sRGB).
void WriteColour(TEntityWriter& w, const std::vector<int64_t>& items, int colour, int64_t context);
// The presentation of items each in its colour, in one presentation
// representation of the context (nothing when there are none), the styles
// under the given name.
void WriteColours(TEntityWriter& w, const std::vector<std::pair<int64_t, int>>& items, int64_t context,
                  const char* styleName = "color");
// The style name of the colours a part's features give its solids and faces,
// which a colour the part is shown in does not replace.
inline constexpr const char* kOwnColourStyle = "feature color";

} // namespace vornix::steptext

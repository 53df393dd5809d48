// The form reader on variations of the real description: the value syntax it accepts, and every
// kind of damage it must refuse cleanly, naming component, property and line, leaving nothing
// behind.

#include "G1.h"

#include <gtest/gtest.h>

#include <string>

#include "reader/CreateForm.h"
#include "reader/EReadError.h"

using namespace forms;
using namespace reader;

namespace {

// Returns a fresh copy of the embedded TFORM1 text on each call, so one test can edit or erase
// parts of it without the change reaching another. The texts that tests search for must match this
// resource character for character, spacing included.
std::string Description() { return std::string(LoadResource(EmbeddedResources(), "TFORM1")); }

// Counts the line breaks before `pos` and adds one, so lines start at 1 and a line break belongs
// to the line it ends. For "a\nb\n", position 0 gives 1, position 2 gives 2, and the text's size,
// 4, gives 3: the empty line after the last break. `pos` must not exceed the text's size.
int LineOf(const std::string& text, std::size_t pos) {
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(pos), '\n'));
}

// The description with the first occurrence of `from` replaced; fails the test when it is absent.
std::string Edited(const std::string& from, const std::string& to, int* line = nullptr) {
    // Only the first occurrence changes, so the order of components in the description decides
    // which one an edit hits: "Height = 250", for instance, is expected to land in Chart1.
    std::string text = Description();
    const std::size_t pos = text.find(from);
    EXPECT_NE(pos, std::string::npos) << from;
    // EXPECT_NE records the failure but does not stop the function, and replacing at npos would
    // throw std::out_of_range. The text goes back unedited instead, and `*line` keeps the value
    // the caller gave it.
    if (pos == std::string::npos) return text;
    // Taken before the replacement, but valid for the edited text too, since nothing in front of
    // `pos` changes. When `to` adds lines of its own, this is still the line where the edit
    // starts.
    if (line != nullptr) *line = LineOf(text, pos);
    return text.replace(pos, from.size(), to);
}

// One spelling of a string value and the bytes it must turn into. The description is UTF-8 while
// captions are held in Windows-1251, so the two sides differ for anything outside ASCII.
struct Accepted {
    const char* caption; // the Caption line of Form1 as written
    const char* bytes;   // what Form1's caption becomes
};

class AcceptedCaptions : public testing::TestWithParam<Accepted> {};

// The whole Caption line is swapped, so a case may spread its value over several lines. The form
// is created without an owner, which leaves the unique_ptr to delete it.
TEST_P(AcceptedCaptions, YieldTheirBytes) {
    const std::string text = Edited("Caption = 'Form1'", GetParam().caption);
    std::unique_ptr<TForm1> form(CreateFormFrom<TForm1>(nullptr, text));
    EXPECT_EQ(form->Caption().Bytes(), GetParam().bytes);
}

// A doubled quote inside a string stands for one quote. Numbers after # are Unicode code points,
// not bytes of the code page: #1043 is U+0413, which becomes C3, and #8470 is U+2116, which
// becomes B9. A plus sign joins pieces across a line break, and quoted and numbered pieces may
// follow each other directly. The literal "\xC3\xF0" "a" is split because a hexadecimal escape
// would otherwise take in the letter a as another digit.
INSTANTIATE_TEST_SUITE_P(Table, AcceptedCaptions,
                         testing::Values(Accepted{"Caption = 'It''s'", "It's"},
                                         Accepted{"Caption = #1043#1088'a'", "\xC3\xF0" "a"},
                                         Accepted{"Caption = 'Гра' +\n    'фик'", "\xC3\xF0\xE0\xF4\xE8\xEA"},
                                         Accepted{"Caption = ''", ""},
                                         Accepted{"Caption = '€'#8470", "\x88\xB9"}));

// All the edits go into one text, so the form is read once with every alternative spelling in it.
// The edits touch different properties, so each expectation below checks one of them.
TEST(Reader, NumbersSetsAndIdentifiersInTheirOtherSpellings) {
    // The $ marks a hexadecimal number. Windows colours keep blue in the third byte and red in the
    // lowest, so $00FF0000 is pure blue and not red.
    std::string text = Edited("Color = clBtnFace", "Color = $00FF0000");
    // The counts passed to replace are the lengths of the searched texts, 15 for "Font.Style =
    // []", and must change together with them. A text that is not found makes replace throw
    // std::out_of_range, which fails the test.
    text.replace(text.find("Font.Style = []"), 15, "Font.Style = [fsBold, fsItalic]");
    text.replace(text.find("OldCreateOrder = False"), 22, "oldcreateorder = true");
    // 0.1E1 is exactly 1, the one multiplier the reader takes, so this shows that the value is
    // compared and not its spelling.
    text.replace(text.find("XValues.Multiplier = 1"), 22, "XValues.Multiplier = 0.1E1");
    text.replace(text.find("Font.Charset = DEFAULT_CHARSET"), 30, "Font.Charset = 204");
    // Adds a line rather than changing one: TabOrder is written back as it was and Anchors follows
    // it in the same component, Edit2. The set is listed top first to show that the order of its
    // elements does not matter.
    text.replace(text.find("    TabOrder = 4\n"), 17, "    TabOrder = 4\n    Anchors = [akTop, akLeft]\n");
    std::unique_ptr<TForm1> form(CreateFormFrom<TForm1>(nullptr, text));
    EXPECT_EQ(form->Color(), clBlue);
    EXPECT_EQ(form->Font.Style, fsBold | fsItalic);
    EXPECT_TRUE(form->OldCreateOrder) << "names compare without regard to case";
    EXPECT_EQ(form->Series1->XValues.Multiplier, 1.0) << "a float in another spelling; any other value is refused";
    EXPECT_EQ(form->Font.Charset, RUSSIAN_CHARSET) << "the other character set of Windows-1251, as a number";
    EXPECT_EQ(form->Edit2->Anchors(), akLeft | akTop);
}

// The accepting side of the range checks. Several of the values just past these ends, such as
// 32768 for Left and -1 for a height, are in the damage table, so a changed limit has to be
// changed in both places.
TEST(Reader, AcceptsTheEndsOfEachIntegerRange) {
    const std::pair<const char*, const char*> edits[] = {
        {"Left = 201", "Left = -32768"},     {"Top = 224", "Top = 32767"},
        {"Width = 544", "Width = 32767"},    {"Height = 250", "Height = 0"},
        {"Font.Height = -14", "Font.Height = -1000"}, {"TabOrder = 0", "TabOrder = 32767"},
        {"PixelsPerInch = 120", "PixelsPerInch = 960"}, {"TextHeight = 16", "TextHeight = 0"},
        {"Marks.ArrowLength = 0", "Marks.ArrowLength = 1000"}};
    // Each edit is applied alone to a fresh description, so a refusal can come from that value
    // only, and the trace names it. The temporary unique_ptr deletes the form at the end of the
    // statement.
    for (const auto& [from, to] : edits) {
        SCOPED_TRACE(to);
        EXPECT_NO_THROW(std::unique_ptr<TForm1>(CreateFormFrom<TForm1>(nullptr, Edited(from, to))));
    }
}

// One edit that makes the description unreadable, with the exact message it must cause. `from` is
// replaced at its first occurrence, so the component named in `message` has to be the first one
// that holds that text.
struct Damage {
    const char* what;
    const char* from;
    const char* to;
    // The message, with %L for the line of the edit, %N for the line after it, %E for the line
    // where the text ends and %Z for the last line that holds text.
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Damage. Without it, a failing case would be shown as the raw bytes of the struct instead of its
// name.
void PrintTo(const Damage& d, std::ostream* os) { *os << d.what; }

class DamagedDescriptions : public testing::TestWithParam<Damage> {};

// The message is compared whole, so any change of wording, name or line number in the reader shows
// up here. An exception of another type is not caught and fails the case as well.
TEST_P(DamagedDescriptions, FailNamingComponentPropertyAndLineAndLeaveNothing) {
    const Damage& d = GetParam();
    int line = 0;
    const std::string text = Edited(d.from, d.to, &line);
    std::string expected = d.message;
    // Measured on the edited text, as an edit may add or remove lines. The text ends with a line
    // break, so its size lies on the empty line after the last one that holds text. That is why %Z
    // is one less than %E.
    const int endLine = LineOf(text, text.size());
    for (auto [mark, value] :
         {std::pair{"%L", line}, std::pair{"%N", line + 1}, std::pair{"%E", endLine}, std::pair{"%Z", endLine - 1}}) {
        if (const std::size_t at = expected.find(mark); at != std::string::npos) expected.replace(at, 2, std::to_string(value));
    }
    // Declared outside the try block so that it outlives the exception and its components can be
    // counted afterwards.
    TComponent owner;
    try {
        CreateFormFrom<TForm1>(&owner, text);
        ADD_FAILURE() << "read without error";
    } catch (const EReadError& error) {
        EXPECT_EQ(error.Message().Bytes(), expected);
    }
    EXPECT_EQ(owner.ComponentCount(), 0u) << "no half-built form stays with the owner";
}

// Most cases expect the error on the edited line. The oversized square uses %N because its edit
// keeps the first line and puts the bad value on the next. A missing value is reported on the line
// of its property, although the reader has to look further to notice it. "end\nend\n" matches only
// at the close of the form, since inner ends are indented: dropping one of the two leaves Form1
// open, and a third is text after the end.
INSTANTIATE_TEST_SUITE_P(
    Table, DamagedDescriptions,
    testing::Values(
        Damage{"unknown class", "object Button2: TButton", "object Button2: TBotton",
               "Error reading Button2 (line %L): Class TBotton not found"},
        Damage{"unknown property", "    TabOrder = 4\n", "    TabOrdr = 4\n",
               "Error reading Edit2.TabOrdr (line %L): Property TabOrdr does not exist"},
        Damage{"unknown sub-property", "Font.Height = -14", "Font.Hieght = -14",
               "Error reading Form1.Font.Hieght (line %L): Property Hieght does not exist"},
        Damage{"path through a value", "Font.Height = -14", "Font.Height.Size = -14",
               "Error reading Form1.Font.Height.Size (line %L): Property Height has no properties of its own"},
        Damage{"object set as a value", "Font.Height = -14", "Font = -14",
               "Error reading Form1.Font (line %L): Property Font is an object; set its properties"},
        Damage{"unknown member", "object StaticText1: TStaticText", "object StaticText2: TStaticText",
               "Error reading StaticText2 (line %L): Field Form1.StaticText2 does not exist"},
        Damage{"unknown handler", "OnClick = Button2Click", "OnClick = Button2Clik",
               "Error reading Button2.OnClick (line %L): Method Button2Clik not found in TForm1"},
        Damage{"string for an integer", "Left = 201", "Left = '201'",
               "Error reading Form1.Left (line %L): Invalid property value: an integer was expected, not a string"},
        Damage{"integer for a boolean", "Marks.Visible = False", "Marks.Visible = 0",
               "Error reading Series1.Marks.Visible (line %L): Invalid property value: True or False was expected, not "
               "an integer"},
        Damage{"unknown enumeration value", "Pointer.Style = psRectangle", "Pointer.Style = psSquare",
               "Error reading Series1.Pointer.Style (line %L): Invalid property value psSquare"},
        Damage{"pointer style that is not drawn", "Pointer.Style = psRectangle", "Pointer.Style = psCircle",
               "Error reading Series1.Pointer.Style (line %L): Unsupported property value: points are drawn as squares, "
               "only psRectangle is implemented"},
        Damage{"scaled X values", "XValues.Multiplier = 1", "XValues.Multiplier = 2",
               "Error reading Series1.XValues.Multiplier (line %L): Unsupported property value: values are used "
               "unscaled, only 1 is implemented"},
        Damage{"scaled Y values", "YValues.Multiplier = 1", "YValues.Multiplier = 0.5",
               "Error reading Series1.YValues.Multiplier (line %L): Unsupported property value: values are used "
               "unscaled, only 1 is implemented"},
        Damage{"date-time values", "XValues.DateTime = False", "XValues.DateTime = True",
               "Error reading Series1.XValues.DateTime (line %L): Unsupported property value: values are plain "
               "numbers, only False is implemented"},
        Damage{"anchors that would move a control", "    TabOrder = 4\n", "    Anchors = [akLeft, akTop, akRight]\n",
               "Error reading Edit2.Anchors (line %L): Unsupported property value: controls keep their place on "
               "resizing, only [akLeft, akTop] is implemented"},
        Damage{"character set of another code page", "Font.Charset = DEFAULT_CHARSET", "Font.Charset = ANSI_CHARSET",
               "Error reading Form1.Font.Charset (line %L): Unsupported property value: the texts are in "
               "Windows-1251, only DEFAULT_CHARSET and RUSSIAN_CHARSET hold it"},
        Damage{"character set by number", "Font.Charset = DEFAULT_CHARSET", "Font.Charset = 238",
               "Error reading Form1.Font.Charset (line %L): Unsupported property value: the texts are in "
               "Windows-1251, only DEFAULT_CHARSET and RUSSIAN_CHARSET hold it"},
        Damage{"integer out of range", "Width = 544", "Width = 99999999999",
               "Error reading Form1.Width (line %L): Invalid property value: 99999999999 is out of range (0 to 32767)"},
        Damage{"position beyond the window system's coordinates", "Left = 201", "Left = 32768",
               "Error reading Form1.Left (line %L): Invalid property value: 32768 is out of range (-32768 to 32767)"},
        Damage{"negative size", "Height = 250", "Height = -1",
               "Error reading Chart1.Height (line %L): Invalid property value: -1 is out of range (0 to 32767)"},
        Damage{"font of the most negative height", "Font.Height = -14", "Font.Height = -2147483648",
               "Error reading Form1.Font.Height (line %L): Invalid property value: -2147483648 is out of range (-1000 to "
               "1000)"},
        Damage{"font of two thousand million pixels", "Font.Height = -14", "Font.Height = 2147483647",
               "Error reading Form1.Font.Height (line %L): Invalid property value: 2147483647 is out of range (-1000 to "
               "1000)"},
        Damage{"tab order before the first", "TabOrder = 0", "TabOrder = -1",
               "Error reading Chart1.TabOrder (line %L): Invalid property value: -1 is out of range (0 to 32767)"},
        Damage{"no resolution", "PixelsPerInch = 120", "PixelsPerInch = 0",
               "Error reading Form1.PixelsPerInch (line %L): Invalid property value: 0 is out of range (24 to 960)"},
        Damage{"text height larger than any font", "TextHeight = 16", "TextHeight = 1001",
               "Error reading Form1.TextHeight (line %L): Invalid property value: 1001 is out of range (0 to 1000)"},
        Damage{"square larger than the layout draws", "Pointer.InflateMargins = True",
               "Pointer.InflateMargins = True\n      Pointer.HorizSize = 1001",
               "Error reading Series1.Pointer.HorizSize (line %N): Invalid property value: 1001 is out of range (0 to "
               "1000)"},
        Damage{"mark farther than the layout draws", "Marks.ArrowLength = 0", "Marks.ArrowLength = -1",
               "Error reading Series1.Marks.ArrowLength (line %L): Invalid property value: -1 is out of range (0 to "
               "1000)"},
        Damage{"field of another class", "object Edit1: TEdit", "object Edit1: TButton",
               "Error reading Edit1 (line %L): Field Form1.Edit1 is not a TEdit but the description makes it a TButton"},
        Damage{"duplicate name", "object Edit2: TEdit", "object Edit1: TEdit",
               "Error reading Edit1 (line %L): A component named Edit1 already exists"},
        Damage{"series outside a chart", "  object Button1: TButton", "  object Button1: TPointSeries",
               "Error reading Button1 (line %L): Series Button1 can only be placed inside a chart"},
        Damage{"another form's description", "object Form1: TForm1", "object Form1: TForm2",
               "Error reading Form1 (line %L): The description is of class TForm2, not TForm1"},
        Damage{"unterminated string", "Caption = 'График&2'", "Caption = 'График&2",
               "Error reading Button2.Caption (line %L): Unterminated string"},
        Damage{"character outside the code page", "Caption = 'Form1'", "Caption = 'Form1 ✓'",
               "Error reading Form1.Caption (line %L): The string holds a character that is not in the Windows-1251 "
               "code page, or is not UTF-8"},
        Damage{"missing value", "TextHeight = 16", "TextHeight =",
               "Error reading Form1.TextHeight (line %L): A value expected"},
        Damage{"collection", "Font.Style = []", "Font.Style = <>",
               "Error reading Form1.Font.Style (line %L): Collections are not supported"},
        Damage{"stray character", "Top = 224", "Top = 224 ;",
               "Error reading Form1.Top (line %L): Invalid character in the description (code 59)"},
        Damage{"missing component", "  object Button3: TButton", "  object Button4: TButton",
               "Error reading Button4 (line %L): Field Form1.Button4 does not exist"},
        Damage{"unterminated object", "end\nend\n", "end\n",
               "Error reading Form1 (line %E): Unexpected end of the description: 'end' of Form1 expected"},
        Damage{"text after the end", "end\nend\n", "end\nend\nend\n",
               "Error reading Form1 (line %Z): Text after the end of the description"}));

TEST(Reader, EveryTruncationOfTheDescriptionFailsCleanly) {
    // Trailing line breaks and spaces are removed first, because a cut that lost only those would
    // leave a complete description, which is rightly accepted. After this, even the longest prefix
    // lacks the last character of the final "end".
    std::string text = Description();
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    // Starts at length 0, so an empty description must fail too. Each prefix is read from its
    // beginning, so the test's time grows with the square of the description's length.
    for (std::size_t length = 0; length < text.size(); ++length) {
        TComponent owner;
        try {
            CreateFormFrom<TForm1>(&owner, std::string_view(text).substr(0, length));
            ADD_FAILURE() << "a description cut at " << length << " was accepted";
        } catch (const EReadError& error) {
            // rfind with position 0 can match only at the very start, so this tests the message's
            // beginning. The rest varies with the place of the cut and is left open.
            EXPECT_EQ(error.Message().Bytes().rfind("Error reading ", 0), 0u) << error.Message().Bytes();
        }
        EXPECT_EQ(owner.ComponentCount(), 0u);
    }
}

// The reverse of an unknown component: every object in the text has its field, but one field of
// the form gets no object. Renaming Button3 would not show this, as the unknown name is refused
// first.
TEST(Reader, AFormWithAComponentLeftOutFails) {
    std::string text = Description();
    const std::size_t start = text.find("  object Button3: TButton");
    // Finds the first "  end" line after the object's header and adds 6, the length of "  end\n",
    // so that whole lines are erased. This relies on Button3 holding no nested object, as a deeper
    // "    end\n" contains the same six characters.
    const std::size_t stop = text.find("  end\n", start) + 6;
    text.erase(start, stop - start);
    try {
        std::unique_ptr<TForm1> form(CreateFormFrom<TForm1>(nullptr, text));
        ADD_FAILURE() << "read without Button3";
    } catch (const EReadError& error) {
        EXPECT_EQ(error.Message().Bytes(), "Error reading Form1 (line 1): Field Form1.Button3 has no component in the description");
    }
}

TEST(Reader, DeepNestingIsRefusedBeforeTheStackRunsOut) {
    // Deep enough to exhaust the stack were nesting unlimited, and complete, so that nothing but
    // the depth limit can refuse it: the first object beyond the limit is named by its line.
    constexpr int depth = 200000;
    // The text is built from nothing, with one object per line, so that line number and depth are
    // equal: the root is at 1 and A0 at 2.
    std::string text = "object Form1: TForm1\n";
    for (int i = 0; i < depth; ++i) text += "object A" + std::to_string(i) + ": TButton\n";
    // Runs once more than the loop above, as the root needs an "end" too.
    for (int i = 0; i <= depth; ++i) text += "end\n";
    const int tooDeep = TFormParser::MaxDepth + 1; // the root is at depth 1, on line 1
    try {
        std::unique_ptr<TForm1> form(CreateFormFrom<TForm1>(nullptr, text));
        ADD_FAILURE() << "read without error";
    } catch (const EReadError& error) {
        // Object A<n> is at depth n + 2, on line n + 2.
        EXPECT_EQ(error.Message().Bytes(), "Error reading A" + std::to_string(tooDeep - 2) + " (line " +
                                               std::to_string(tooDeep) + "): Objects nested too deeply");
    }
}

// Asks for the resource directly, without reading a form. The failure has a type of its own,
// EResNotFound, and a message without component or line, since there is no description yet to
// point into.
TEST(Reader, MissingResourceIsReported) {
    try {
        LoadResource(EmbeddedResources(), "TFORM2");
        ADD_FAILURE();
    } catch (const EResNotFound& error) {
        EXPECT_EQ(error.Message(), "Resource TFORM2 not found");
    }
}

} // namespace

/*
 * Turns the renderer's command line into a RenderOptions. The kOptions table lists each option
 * with its value placeholder, help text and a function that stores and checks the value. Parse
 * walks the arguments against that table and rejects unknown, repeated, valueless or invalid
 * options. It accepts a single scene path, then checks the options against each other. Usage
 * builds the help text from the same table, so the table's order is the help's order. Messages go
 * through Qt's translation under the context "RenderOptions".
 */
#include "cli/RenderOptions.h"

#include <QCoreApplication>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <utility>
#include <cmath>
#include <cstring>

namespace ond {

namespace {

// The text in the language of the messages, with %1, %2, ... filled in.
template <typename... Args>
std::string Tr(const char* text, const Args&... args)
{
    // The context must match the one the QT_TRANSLATE_NOOP markers use, or the marked texts would
    // not be found.
    const QString s = QCoreApplication::translate("RenderOptions", text);
    if constexpr (sizeof...(args) == 0)
        return s.toStdString();
    else
        return s.arg(QString::fromStdString(std::string(args))...).toStdString();
}

bool ParseFloat(const std::string& text, float& value)
{
    const char* begin = text.data();
    const char* end = begin + text.size();
    // std::from_chars does not accept a leading '+', so one is skipped here. "+2.5" parses, while
    // "++2.5" still fails.
    if (begin != end && *begin == '+')
        ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    // Requiring ptr == end rejects trailing text such as "2.5m". isfinite rejects the "inf" and
    // "nan" that from_chars accepts.
    return ec == std::errc() && ptr == end && std::isfinite(value);
}

bool ParseInt(const std::string& text, int& value)
{
    const char* end = text.data() + text.size();
    // No '+' is skipped here, so "+5" is rejected. An empty text fails as well.
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

bool ParseSize(const std::string& text, int& w, int& h)
{
    // For "800x400", w = 800 and h = 400. "800x400x2" fails because the text "400x2" does not
    // parse completely.
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos)
        return false;
    if (!ParseInt(text.substr(0, x), w) || !ParseInt(text.substr(x + 1), h))
        return false;
    // The product is formed in long long so that two large sides cannot overflow int before the
    // comparison.
    return w >= 1 && h >= 1 && w <= RenderOptions::kMaxSide && h <= RenderOptions::kMaxSide &&
           static_cast<long long>(w) * h <= RenderOptions::kMaxPixels;
}

bool ParseRect(const std::string& text, RenderRect& r)
{
    float v[4];
    std::size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        const auto comma = text.find(',', start);
        const bool lastField = i == 3;
        // Fields 0–2 must end at a comma and field 3 must not. "1,2,3" fails at the third field,
        // and "1,2,3,4,5" fails at the fourth.
        if (lastField != (comma == std::string::npos))
            return false;
        if (!ParseFloat(text.substr(start, lastField ? std::string::npos : comma - start), v[i]))
            return false;
        start = comma + 1;
    }
    r = {v[0], v[1], v[2], v[3]};
    // The picture needs an extent in both directions.
    return r.x1 != r.x2 && r.y1 != r.y2;
}

bool ParseMode(const std::string& text, unsigned& mode)
{
    // The row index is the mode number, and either the name or the digit selects it.
    static const char* const names[][2] = {
        {"zustand", "0"}, {"amplitude", "1"}, {"intensitaet", "2"}, {"phase", "3"}};
    for (unsigned m = 0; m < 4; ++m)
        if (text == names[m][0] || text == names[m][1]) {
            mode = m;
            return true;
        }
    if (text == "intensität") {
        mode = 2;
        return true;
    }
    return false;
}

// One row per option: its name, the value it takes (nullptr for a switch),
// its line in the usage, and how it applies (false: a bad value).
struct Option {
    const char* name;
    const char* value;
    const char* help;
    bool (*apply)(RenderOptions& o, const std::string& value);
};

// QT_TRANSLATE_NOOP only marks the texts, and Tr translates them when they are used. The lambdas
// capture nothing, so they convert to the plain function pointer in Option.
const Option kOptions[] = {
    {"-o", QT_TRANSLATE_NOOP("RenderOptions", "BILD.png"), QT_TRANSLATE_NOOP("RenderOptions", "schreibt das Bild als PNG (- für die Standardausgabe)"),
     [](RenderOptions& o, const std::string& v) { o.png = v; return true; }},
    {"--size", QT_TRANSLATE_NOOP("RenderOptions", "BxH"), QT_TRANSLATE_NOOP("RenderOptions", "Größe des Bildes in Pixeln (Vorgabe 800x400)"),
     [](RenderOptions& o, const std::string& v) { return ParseSize(v, o.width, o.height); }},
    {"--rect", "X1,Y1,X2,Y2", QT_TRANSLATE_NOOP("RenderOptions", "gezeigter Ausschnitt der Szene, X1 < X2 und Y1 < Y2"),
     [](RenderOptions& o, const std::string& v) {
         RenderRect r{};
         const bool ok = ParseRect(v, r);
         // The value is stored even when parsing fails. On false, Parse discards the whole object.
         o.rect = r;
         return ok;
     }},
    {"--mode", "zustand|amplitude|intensitaet|phase|0|1|2|3", QT_TRANSLATE_NOOP("RenderOptions", "Darstellung des Feldes"),
     [](RenderOptions& o, const std::string& v) { return ParseMode(v, o.mode); }},
    {"--time", QT_TRANSLATE_NOOP("RenderOptions", "RAD"), QT_TRANSLATE_NOOP("RenderOptions", "Zeitpunkt der Welle im Bogenmaß"),
     [](RenderOptions& o, const std::string& v) {
         float t = 0.0f;
         const bool ok = ParseFloat(v, t);
         o.time = t;
         return ok;
     }},
    {"--depth", "32|16", QT_TRANSLATE_NOOP("RenderOptions", "Farbtiefe des Bildes in Bit"),
     [](RenderOptions& o, const std::string& v) { return ParseInt(v, o.depth) && (o.depth == 32 || o.depth == 16); }},
    {"--phasors", QT_TRANSLATE_NOOP("RenderOptions", "FELD.npy"), QT_TRANSLATE_NOOP("RenderOptions", "schreibt das Feld als NumPy-Datei (- für die Standardausgabe)"),
     [](RenderOptions& o, const std::string& v) { o.phasors = v; return true; }},
    {"--save", QT_TRANSLATE_NOOP("RenderOptions", "SZENE.onx"), QT_TRANSLATE_NOOP("RenderOptions", "speichert die Szene (- für die Standardausgabe)"),
     [](RenderOptions& o, const std::string& v) { o.save = v; return true; }},
    {"--gif", QT_TRANSLATE_NOOP("RenderOptions", "ANIMATION.gif"), QT_TRANSLATE_NOOP("RenderOptions", "schreibt eine Periode des Zustands als GIF-Animation"),
     [](RenderOptions& o, const std::string& v) { o.gif = v; return true; }},
    {"--frames", "8..128", QT_TRANSLATE_NOOP("RenderOptions", "Bilder je Periode der GIF-Animation (Vorgabe 32)"),
     [](RenderOptions& o, const std::string& v) { return ParseInt(v, o.frames) && o.frames >= 8 && o.frames <= 128; }},
    {"--lang", "de|en", QT_TRANSLATE_NOOP("RenderOptions", "Sprache der Meldungen für diesen Aufruf"),
     [](RenderOptions& o, const std::string& v) {
         o.language = v;
         return v == "de" || v == "en";
     }},
    {"--version", nullptr, QT_TRANSLATE_NOOP("RenderOptions", "zeigt die Version"), [](RenderOptions& o, const std::string&) { return o.version = true; }},
    {"--help", nullptr, QT_TRANSLATE_NOOP("RenderOptions", "zeigt diese Hilfe"), [](RenderOptions& o, const std::string&) { return o.help = true; }},
};

const Option* FindOption(const std::string& name)
{
    // Names must match exactly, so a form like "--size=800x400" is an unknown option.
    for (const Option& option : kOptions)
        if (name == option.name)
            return &option;
    return nullptr;
}

// What the options say among themselves; empty when they fit together.
std::string Contradiction(const RenderOptions& o)
{
    if (o.rect && (o.rect->x1 > o.rect->x2 || o.rect->y1 > o.rect->y2))
        return Tr(QT_TRANSLATE_NOOP("RenderOptions", "Die Ecken von --rect sind vertauscht: X1 muss kleiner als X2 und Y1 kleiner als Y2 sein."));
    const std::pair<const char*, const std::string*> outputs[] = {
        {"-o", &o.png}, {"--phasors", &o.phasors}, {"--save", &o.save}, {"--gif", &o.gif}};
    // Every pair of outputs is compared as text. With "-o -" and "--save -", the standard-output
    // message is returned. With "-o a.png --gif a.png", the message names "-o", "--gif" and the
    // file. Unset outputs are skipped through the emptiness check on the first of the pair.
    for (std::size_t i = 0; i < std::size(outputs); ++i)
        for (std::size_t j = i + 1; j < std::size(outputs); ++j)
            if (!outputs[i].second->empty() && *outputs[i].second == *outputs[j].second)
                return *outputs[i].second == RenderOptions::kStandardOutput
                           ? Tr(QT_TRANSLATE_NOOP("RenderOptions", "Nur eine Ausgabe kann auf die Standardausgabe gehen."))
                           : Tr(QT_TRANSLATE_NOOP("RenderOptions", "%1 und %2 nennen dieselbe Datei: %3"), outputs[i].first, outputs[j].first,
                                *outputs[i].second);
    return {};
}

} // namespace

std::string RenderOptions::Usage()
{
    std::string text = Tr(QT_TRANSLATE_NOOP("RenderOptions", "Aufruf: ondarium-render [OPTIONEN] [--] [SZENE.onx]\n"
                          "Zeichnet, was das 2D-Fenster der Szene zeigt (ohne Szene: eine leere).\n"
                          "Optionen:\n"));
    for (const Option& option : kOptions) {
        std::string left = std::string("  ") + option.name;
        if (option.value)
            left += " " + Tr(option.value);
        // The long mode list gets a line of its own.
        constexpr std::size_t kColumn = 26;
        // "  --size BxH" is 12 characters and is padded to column 26. The long mode list exceeds
        // the column, so its help starts on the next line, indented 26 spaces.
        if (left.size() + 2 > kColumn)
            left += "\n" + std::string(kColumn, ' ');
        else
            left.resize(kColumn, ' ');
        text += left + Tr(option.help) + "\n";
    }
    return text;
}

std::optional<RenderOptions> RenderOptions::Parse(const std::vector<std::string>& args, std::string* problem)
{
    RenderOptions o;
    auto fail = [&](const std::string& what) -> std::optional<RenderOptions> {
        if (problem)
            *problem = what;
        return std::nullopt;
    };
    std::vector<std::string> seen;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A lone "-" is too short to count as an option and is taken as a positional argument.
        // After "--", every argument is positional.
        const bool looksLikeOption = !optionsEnded && a.size() > 1 && a[0] == '-';
        if (looksLikeOption && a == "--") {
            optionsEnded = true;
            continue;
        }
        if (looksLikeOption) {
            const Option* option = FindOption(a);
            if (!option)
                return fail(Tr(QT_TRANSLATE_NOOP("RenderOptions", "Unbekannte Option: %1"), a));
            if (std::find(seen.begin(), seen.end(), a) != seen.end())
                return fail(Tr(QT_TRANSLATE_NOOP("RenderOptions", "Option mehrfach angegeben: %1"), a));
            seen.push_back(a);
            std::string value;
            if (option->value) {
                if (i + 1 >= args.size())
                    return fail(Tr(QT_TRANSLATE_NOOP("RenderOptions", "Wert fehlt für %1"), a));
                // The next argument is taken as the value even if it starts with '-', so "--time
                // -1" gives -1.
                value = args[++i];
            }
            // An empty value is rejected before the option's function sees it.
            if ((option->value && value.empty()) || !option->apply(o, value))
                return fail(Tr(QT_TRANSLATE_NOOP("RenderOptions", "Ungültiger Wert für %1: %2"), a, value));
        } else if (o.scene.empty() && !a.empty()) {
            o.scene = a;
        } else {
            return fail(Tr(QT_TRANSLATE_NOOP("RenderOptions", "Zu viele Argumente: %1"), a));
        }
    }
    // Contradictions are checked only once all arguments have been applied, since they depend on
    // several options together.
    const std::string contradiction = Contradiction(o);
    if (!contradiction.empty())
        return fail(contradiction);
    return o;
}

} // namespace ond

// The number dialogs driven like a user would: type into the fields, press
// the buttons, answer the message boxes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include <mutex>

#include "AppTestSupport.h"
#include "app/AppOptions.h"
#include "app/COndariumApp.h"
#include "app/dialogs/CAufLinieEigenschaften.h"
#include "app/dialogs/CEigenschaften.h"
#include "app/dialogs/CEinstellungen.h"
#include "app/dialogs/CFieldValidator.h"
#include "app/dialogs/CLinienEigenschaften.h"
#include "app/dialogs/CNEckEigenschaften.h"
#include "app/dialogs/CNumberEdit.h"
#include "app/dialogs/COptionen.h"
#include "app/dialogs/CPunktEigenschaften.h"
#include "app/dialogs/CStreckenEigenschaften.h"
#include "model/COndariumDoc.h"
#include "model/ErregerAufLinie.h"
#include "model/ErregerLinie.h"
#include "model/ErregerNEck.h"
#include "model/ErregerPunkt.h"
#include "model/ErregerStrecke.h"

namespace ond {
namespace {

using test::HintCounter;
using test::ScriptedPrompts;

// Drives the dialogs through their real fields, which are found by the object name "c" plus a
// control number. Every dialog works on the fixture's document, whose AddExciters hints are
// counted. The same number can mean a different field in another dialog, such as 1007 for x in the
// point dialog, interpolation in the segment dialog and frequency in the settings dialog.
class DialogsTest : public ::testing::Test {
protected:
    void SetUp() override { test::EnsureApplication(); }

    // Uses EXPECT rather than ASSERT, so a missing field is reported with its id and the test
    // carries on.
    static CNumberEdit* Field(QWidget& dlg, int id)
    {
        auto* f = dlg.findChild<CNumberEdit*>(QStringLiteral("c%1").arg(id));
        EXPECT_NE(f, nullptr) << "field " << id;
        return f;
    }
    // Sets the text directly, with no key events or focus change, which stands for what a user
    // left in the field.
    static void Type(QWidget& dlg, int id, const QString& text) { Field(dlg, id)->setText(text); }

    // Takes the raw pointer before ownership moves into the document. It stays valid while the
    // document holds the exciter.
    template <class T>
    T* Add(std::unique_ptr<T> e)
    {
        T* raw = e.get();
        doc.AddExciter(std::move(e));
        return raw;
    }

    ScriptedPrompts prompts;
    COndariumDoc doc;
    // Declared after doc, because members are built in declaration order and the counter needs the
    // document to exist first.
    HintCounter hints{doc};
};

TEST_F(DialogsTest, PointDialogShowsDegreesAndStoresRadians)
{
    auto* e = Add(std::make_unique<ErregerPunkt>(1, 1.0f, kHalfPi, ScenePoint{0.5f, -2.0f}));
    CPunktEigenschaften dlg(doc, *e);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Eigenschaften Punkterreger"));
    // The phase is stored as kHalfPi radians and shown as 90 degrees. Coordinates and amplitude
    // appear with no trailing zeros.
    EXPECT_EQ(Field(dlg, 1006)->text(), QStringLiteral("90"));
    EXPECT_EQ(Field(dlg, 1007)->text(), QStringLiteral("0.5"));
    EXPECT_EQ(Field(dlg, 1008)->text(), QStringLiteral("-2"));
    EXPECT_EQ(Field(dlg, 1022)->text(), QStringLiteral("1"));

    // 180 degrees goes back in as the float nearest pi, 3.1415927.
    Type(dlg, 1006, QStringLiteral("180"));
    dlg.OkButton()->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(e->phaseShift, 3.1415927f);
    // A changed exciter costs two AddExciters hints, as the message states. The same
    // two-per-change count explains 4 for two exciters later in this file.
    EXPECT_EQ(hints.addExciters.load(), 2) << "the old wave negated, then the new one";
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(DialogsTest, OkWithoutChangesSendsNothing)
{
    // Phase 0, a half-way angle and a coordinate with more digits than shown:
    // an untouched field gives back the stored value exactly.
    for (float phase : {0.0f, kHalfPi, 0.3f}) {
        // Each round adds a new exciter to the same document, so the zero hint count and the clear
        // changed flag must hold across all three.
        auto* e = Add(std::make_unique<ErregerPunkt>(0, 1.0f, phase, ScenePoint{0.1234567f, 3.0f}));
        CPunktEigenschaften dlg(doc, *e);
        dlg.OkButton()->click();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_EQ(hints.addExciters.load(), 0) << phase;
        EXPECT_FALSE(doc.IsModified()) << phase;
        EXPECT_EQ(e->phaseShift, phase);
        // 0.1234567 is shown with fewer digits than it holds. Equality here shows that an
        // untouched field writes back the stored value, not the shown text.
        EXPECT_EQ(e->x, 0.1234567f);
    }
}

TEST_F(DialogsTest, NegativeAmplitudeIsRefusedInEverySingleExciterDialog)
{
    // Amplitude field 1022 in all five single-exciter dialogs allows only 0 to 1e+10.
    const QString message = QStringLiteral("Geben Sie eine Zahl zwischen 0 und 1e+10 ein.");
    auto* p = Add(std::make_unique<ErregerPunkt>(0, 1.0f, 0.0f, ScenePoint{0, 0}));
    auto* l = Add(std::make_unique<ErregerLinie>(0, 1.0f, 0.0f, ScenePoint{0, 0}, ScenePoint{1, 0}));
    auto* s = Add(std::make_unique<ErregerStrecke>(0, 1.0f, 0.0f, ScenePoint{0, 0}, ScenePoint{1, 0}));
    auto* a = Add(std::make_unique<ErregerAufLinie>(0, 1.0f, 0.0f, ScenePoint{0, 0}, ScenePoint{1, 0}, 5));
    auto* n = Add(std::make_unique<ErregerNEck>(0, 1.0f, 0.0f, ScenePoint{0, 0}, ScenePoint{1, 0}, 5));

    // Held through the common base so that show, OkButton and focus checks are the same for every
    // dialog.
    std::vector<std::unique_ptr<CPropertyDialog>> dialogs;
    dialogs.push_back(std::make_unique<CPunktEigenschaften>(doc, *p));
    dialogs.push_back(std::make_unique<CLinienEigenschaften>(doc, *l));
    dialogs.push_back(std::make_unique<CStreckenEigenschaften>(doc, *s));
    dialogs.push_back(std::make_unique<CAufLinieEigenschaften>(doc, *a));
    dialogs.push_back(std::make_unique<CNEckEigenschaften>(doc, *n));
    for (size_t i = 0; i < dialogs.size(); ++i) {
        CPropertyDialog& dlg = *dialogs[i];
        dlg.show();
        Type(dlg, 1022, QStringLiteral("-1"));
        // Cleared after typing and before each click, so each round sees only its own message.
        prompts.messages.clear();
        dlg.OkButton()->click();
        EXPECT_EQ(prompts.messages, QStringList{message}) << i;
        // A refused field takes the focus back, so the user can correct it directly.
        EXPECT_EQ(dlg.focusWidget(), Field(dlg, 1022)) << i;
        // Every one stays open with the typed text; none applies it.
        EXPECT_TRUE(dlg.isVisible()) << i;
        EXPECT_EQ(Field(dlg, 1022)->text(), QStringLiteral("-1")) << i;
    }
    // After all five refusals no exciter has changed.
    for (Erreger* e : std::initializer_list<Erreger*>{p, l, s, a, n})
        EXPECT_EQ(e->amplitude, 1.0f);
    EXPECT_EQ(hints.addExciters.load(), 0);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(DialogsTest, CommonDialogAcceptsNegativeAmplitudeForEverySelectedExciter)
{
    // b is the one exciter left unchanged below. It is built with 0 as its first argument, while a
    // and c have 1.
    auto* a = Add(std::make_unique<ErregerPunkt>(1, 2.0f, 0.0f, ScenePoint{0, 0}));
    auto* b = Add(std::make_unique<ErregerPunkt>(0, 3.0f, 0.0f, ScenePoint{1, 0}));
    auto* c = Add(std::make_unique<ErregerLinie>(1, 4.0f, 1.0f, ScenePoint{0, 0}, ScenePoint{0, 1}));
    // Opens with the amplitude and phase given here, 2 and 0. These values are shown in the
    // fields; they are not read from the exciters.
    CEigenschaften dlg(doc, 2.0f, 0.0f);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Eigenschaften"));
    EXPECT_EQ(Field(dlg, 1005)->text(), QStringLiteral("2"));
    // Beyond what a scene file may hold.
    Type(dlg, 1005, QStringLiteral("2e10"));
    // The common dialog's range runs from −1e+10 to 1e+10. 2e10 is outside it, so nothing is
    // applied and a keeps 2.
    dlg.OkButton()->click();
    EXPECT_EQ(prompts.messages, QStringList{QStringLiteral("Geben Sie eine Zahl zwischen -1e+10 und 1e+10 ein.")});
    EXPECT_EQ(a->amplitude, 2.0f);
    prompts.messages.clear();
    Type(dlg, 1005, QStringLiteral("-1"));
    Type(dlg, 1006, QStringLiteral("90"));
    dlg.OkButton()->click();
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(a->amplitude, -1.0f);
    EXPECT_EQ(c->amplitude, -1.0f);
    // The phase is typed in degrees and stored in radians, as 90 × kDegToRad.
    EXPECT_EQ(c->phaseShift, 90.0f * kDegToRad);
    EXPECT_EQ(b->amplitude, 3.0f) << "not selected";
    // Four hints: two for each of the two changed exciters, a and c.
    EXPECT_EQ(hints.addExciters.load(), 4);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(DialogsTest, ExcitersOnALineNeedTwoOrMoreAndApplyAChangedEndPoint)
{
    // The count field 1013 allows whole numbers from 2 to 100. The exciter starts with 10 and end
    // point 2,1.
    auto* e = Add(std::make_unique<ErregerAufLinie>(0, 1.0f, 0.0f, ScenePoint{0, 0}, ScenePoint{2, 1}, 10));
    CAufLinieEigenschaften dlg(doc, *e);
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Eigenschaften Erreger auf Linie"));
    // 1 is below the minimum, so the dialog refuses it, keeps the focus there and leaves the count
    // at 10.
    Type(dlg, 1013, QStringLiteral("1"));
    dlg.OkButton()->click();
    EXPECT_EQ(prompts.messages, QStringList{QStringLiteral("Geben Sie eine ganze Zahl zwischen 2 und 100 ein.")});
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.focusWidget(), Field(dlg, 1013));
    EXPECT_EQ(e->count, 10);
    EXPECT_FALSE(doc.IsModified());

    Type(dlg, 1013, QStringLiteral("10"));
    // Only y2 changes here. x1 and x2 stay as stored, and the count goes back to its old 10, so
    // two hints come from the end point alone.
    Type(dlg, 1010, QStringLiteral("4.5"));
    dlg.OkButton()->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(e->y2, 4.5f);
    EXPECT_EQ(e->x2, 2.0f);
    EXPECT_EQ(e->x1, 0.0f);
    EXPECT_EQ(e->count, 10);
    EXPECT_EQ(hints.addExciters.load(), 2);
}

TEST_F(DialogsTest, ApplyKeepsTheDialogOpenAndCancelKeepsWhatWasApplied)
{
    auto* e = Add(std::make_unique<ErregerStrecke>(0, 1.0f, 0.0f, ScenePoint{0, 0}, ScenePoint{1, 0}, 10));
    CStreckenEigenschaften dlg(doc, *e);
    dlg.show();
    // Here 1007 is the interpolation field. Apply stores 20 and sends the usual two hints.
    Type(dlg, 1007, QStringLiteral("20"));
    dlg.ApplyButton()->click();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(e->interpolation, 20);
    EXPECT_EQ(hints.addExciters.load(), 2);
    // Applying the same values again sends nothing.
    dlg.ApplyButton()->click();
    EXPECT_EQ(hints.addExciters.load(), 2);
    // Cancel closes as rejected but does not undo what Apply already stored.
    dlg.CancelButton()->click();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(e->interpolation, 20);
}

TEST_F(DialogsTest, SettingsRangesOfWavelengthAndFrequency)
{
    struct Case {
        const char* wavelength;
        const char* frequency;
        const char* message; // nullptr: accepted
    };
    // Wavelength is checked before frequency, and the first failure decides the message. "0" fails
    // the wavelength minimum even though 0.5 is a valid frequency. "abc" with 1001 reports "not a
    // number" rather than the frequency range. "2,5" shows that a decimal comma is accepted.
    const Case cases[] = {
        {"0", "0.5", "Geben Sie eine Zahl zwischen 1e-10 und 1e+10 ein."},
        {"1", "1000", nullptr},
        {"1", "1001", "Geben Sie eine Zahl zwischen 1e-10 und 1000 ein."},
        {"abc", "1001", "Geben Sie eine Zahl ein."},
        {"2.5 Meter", "3", "Geben Sie eine Zahl ein."},
        {"2,5", "0.75", nullptr},
    };
    for (const Case& c : cases) {
        // A new scene and dialog for each case, so every refused case can check the untouched
        // defaults of 1 and 0.5.
        COndariumDoc scene;
        CEinstellungen dlg(scene);
        dlg.show();
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Einstellungen"));
        EXPECT_EQ(Field(dlg, 1003)->text(), QStringLiteral("1"));
        EXPECT_EQ(Field(dlg, 1007)->text(), QStringLiteral("0.5"));
        Type(dlg, 1003, QString::fromUtf8(c.wavelength));
        Type(dlg, 1007, QString::fromUtf8(c.frequency));
        prompts.messages.clear();
        dlg.OkButton()->click();
        if (c.message) {
            EXPECT_EQ(prompts.messages, QStringList{QString::fromUtf8(c.message)}) << c.wavelength << " " << c.frequency;
            EXPECT_TRUE(dlg.isVisible());
            EXPECT_EQ(scene.GetWavelength(), 1.0f);
            EXPECT_EQ(scene.GetFrequency(), 0.5f);
            EXPECT_FALSE(scene.IsModified());
        } else {
            EXPECT_TRUE(prompts.messages.isEmpty()) << c.wavelength << " " << c.frequency;
            EXPECT_FALSE(dlg.isVisible());
            // The expected frequency comes from the same text parsed by QString::toFloat. Both
            // accepted texts use a decimal point, which toFloat reads.
            EXPECT_EQ(scene.GetFrequency(), QString::fromUtf8(c.frequency).toFloat());
        }
    }
}

TEST_F(DialogsTest, SettingsSendOnlyWhatChanged)
{
    CEinstellungen same(doc);
    same.OkButton()->click();
    EXPECT_FALSE(doc.IsModified());

    CEinstellungen damping(doc);
    // Checking damping alone, with the numbers unchanged, is enough to mark the document changed.
    damping.findChild<QCheckBox*>(QStringLiteral("c1004"))->setChecked(true);
    damping.OkButton()->click();
    EXPECT_EQ(doc.GetDamping(), 1);
    EXPECT_TRUE(doc.IsModified());

    // A frequency change needs no recomputation but is part of the scene.
    doc.SetModified(false);
    CEinstellungen frequency(doc);
    Type(frequency, 1007, QStringLiteral("2"));
    frequency.OkButton()->click();
    EXPECT_EQ(doc.GetFrequency(), 2.0f);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(DialogsTest, OptionsRefuseTwoCornersWhileTheNGonDialogAcceptsThem)
{
    AppOptions applied;
    int applyCount = 0;
    // The callback receives the full option set on OK or Apply. Here it records the last set and
    // counts the calls.
    COptionen options(AppOptions{}, [&](const AppOptions& o) {
        applied = o;
        ++applyCount;
    });
    options.show();
    EXPECT_EQ(options.windowTitle(), QStringLiteral("Globale Optionen"));
    EXPECT_EQ(Field(options, 1005)->text(), QStringLiteral("10"));
    EXPECT_EQ(Field(options, 1008)->text(), QStringLiteral("3"));
    EXPECT_EQ(Field(options, 1006)->text(), QStringLiteral("50"));
    EXPECT_EQ(Field(options, 1007)->text(), QStringLiteral("0.1"));
    // The options dialog allows 3 to 50 corners, so 2 is refused and the callback is not called.
    Type(options, 1008, QStringLiteral("2"));
    options.OkButton()->click();
    EXPECT_EQ(prompts.messages, QStringList{QStringLiteral("Geben Sie eine ganze Zahl zwischen 3 und 50 ein.")});
    EXPECT_TRUE(options.isVisible());
    EXPECT_EQ(applyCount, 0);

    // "Übernehmen" applies; "Abbrechen" afterwards keeps it.
    Type(options, 1008, QStringLiteral("6"));
    Type(options, 1006, QStringLiteral("120"));
    options.ApplyButton()->click();
    EXPECT_EQ(applyCount, 1);
    EXPECT_EQ(applied.nGonCorners, 6);
    EXPECT_EQ(applied.maxFrameRate, 120.0f);
    // The untouched grid spacing is passed on at its shown value of 0.1.
    EXPECT_EQ(applied.gridSpacing, 0.1f);
    // Cancel after Apply does not call the callback again. The count stays at 1.
    options.CancelButton()->click();
    EXPECT_EQ(applyCount, 1);

    prompts.messages.clear();
    auto* n = Add(std::make_unique<ErregerNEck>(0, 1.0f, 0.0f, ScenePoint{0, 0}, ScenePoint{1, 0}, 5));
    CNEckEigenschaften ngon(doc, *n);
    EXPECT_EQ(ngon.windowTitle(), QStringLiteral("Eigenschaften Erreger im n-Eck"));
    // The n-gon exciter's own dialog accepts 2 corners, which the global options refused above.
    Type(ngon, 1013, QStringLiteral("2"));
    ngon.OkButton()->click();
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_EQ(ngon.result(), QDialog::Accepted);
    EXPECT_EQ(n->corners, 2);
}

TEST_F(DialogsTest, ValidationStopsAtTheFirstBadFieldInOrder)
{
    // Field 1012 comes second in this dialog's tab order, and 1022, the amplitude, comes later.
    // Checking stops at the first bad field, so only one message appears.
    auto* e = Add(std::make_unique<ErregerLinie>(0, 1.0f, 0.0f, ScenePoint{0, 0}, ScenePoint{1, 0}));
    CLinienEigenschaften dlg(doc, *e);
    dlg.show();
    Type(dlg, 1012, QStringLiteral("y"));       // second field
    Type(dlg, 1022, QStringLiteral("-5"));      // later field, also bad
    dlg.OkButton()->click();
    EXPECT_EQ(prompts.messages, QStringList{QStringLiteral("Geben Sie eine Zahl ein.")});
    EXPECT_EQ(dlg.focusWidget(), Field(dlg, 1012));
    // The refused text is selected as well as focused, so typing replaces it.
    EXPECT_EQ(Field(dlg, 1012)->selectedText(), QStringLiteral("y"));
}

TEST_F(DialogsTest, NumberFieldsTakeCommaOrPointAndNothingButANumber)
{
    // A grid-spacing field: float, 0.001 to 1000, read through the validator.
    const QString notANumber = QStringLiteral("Geben Sie eine Zahl ein.");
    // The range message writes the limits with FormatFloat, which is why 0.001 and 1000 appear as
    // shown.
    const QString range = QStringLiteral("Geben Sie eine Zahl zwischen 0.001 und 1000 ein.");
    struct FloatCase {
        const char* text;
        float value;         // when accepted
        const QString* message; // nullptr: accepted
    };
    // Worked cases: "1,5e2" gives 150. "1.000,5" is refused because a point is never read as a
    // thousands separator. "1e39" is beyond float range and reported as not a number. "1000,5"
    // parses but lies above 1000, so the range message applies.
    const FloatCase floats[] = {
        {"1,5", 1.5f, nullptr},     {"1.5", 1.5f, nullptr},      {" 2,25 ", 2.25f, nullptr},
        {"+2.5", 2.5f, nullptr},    {",5", 0.5f, nullptr},       {"1,5e2", 150.0f, nullptr},
        {"1E-2", 0.01f, nullptr},   {"1000", 1000.0f, nullptr},  {"0.001", 0.001f, nullptr},
        {"12abc", 0, &notANumber},  {"1.5 m", 0, &notANumber},   {"1.000,5", 0, &notANumber},
        {"1,5,0", 0, &notANumber},  {"1e", 0, &notANumber},      {"abc", 0, &notANumber},
        {"", 0, &notANumber},       {"  ", 0, &notANumber},      {"-", 0, &notANumber},
        {"inf", 0, &notANumber},    {"nan", 0, &notANumber},     {"1e39", 0, &notANumber},
        {"1000,5", 0, &range},      {"0", 0, &range},            {"-1", 0, &range},
    };
    for (const FloatCase& c : floats) {
        QWidget dialog;
        // A new parent widget for each case. The field and the validator are its children and are
        // destroyed with it at the end of the round.
        auto* field = new CNumberEdit(&dialog);
        field->SetFloat(0.1f);
        field->setText(QString::fromUtf8(c.text));
        prompts.messages.clear();
        CFieldValidator v(&dialog);
        // −7 is outside the accepted range, so an unchanged −7 after a refusal proves that Float
        // wrote nothing.
        float value = -7.0f;
        const bool ok = v.Float(field, value, 0.001f, 1000.0f);
        if (c.message) {
            EXPECT_FALSE(ok) << c.text;
            EXPECT_EQ(prompts.messages, QStringList{*c.message}) << c.text;
            EXPECT_EQ(value, -7.0f) << c.text << ": a refused field writes nothing";
            EXPECT_EQ(field->text(), QString::fromUtf8(c.text)) << c.text;
        } else {
            EXPECT_TRUE(ok) << c.text;
            EXPECT_TRUE(prompts.messages.isEmpty()) << c.text;
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
    struct IntCase {
        const char* text;
        bool ok;
        int value;
    };
    // ParseInt trims spaces and takes an optional sign. "99999999999" is too large for int and
    // gives no value, as does any fraction or trailing text.
    const IntCase ints[] = {{"7", true, 7},     {" 12 ", true, 12}, {"-3", true, -3},       {"+4", true, 4},
                            {"3.5", false, 0},  {"3x", false, 0},   {"", false, 0},         {"99999999999", false, 0}};
    for (const IntCase& c : ints) {
        auto v = CFieldValidator::ParseInt(QString::fromUtf8(c.text));
        EXPECT_EQ(v.has_value(), c.ok) << c.text;
        if (v && c.ok) {
            EXPECT_EQ(*v, c.value) << c.text;
        }
    }
    // FormatFloat gives at most six significant digits with exponent form for very large or small
    // values, as 123456789 becoming 1.23457e+08 shows. kPi × kRadToDeg rounds to exactly "180".
    EXPECT_EQ(CFieldValidator::FormatFloat(1e-10f), QStringLiteral("1e-10"));
    EXPECT_EQ(CFieldValidator::FormatFloat(1e10f), QStringLiteral("1e+10"));
    EXPECT_EQ(CFieldValidator::FormatFloat(0.1f), QStringLiteral("0.1"));
    EXPECT_EQ(CFieldValidator::FormatFloat(0.001f), QStringLiteral("0.001"));
    EXPECT_EQ(CFieldValidator::FormatFloat(123456789.0), QStringLiteral("1.23457e+08"));
    EXPECT_EQ(CFieldValidator::FormatFloat(kPi * kRadToDeg), QStringLiteral("180"));
}

TEST_F(DialogsTest, EveryDialogStartsInItsFirstFieldAndTabsTopToBottomThenTheButtons)
{
    auto* p = Add(std::make_unique<ErregerPunkt>(0, 1.0f, 0.0f, ScenePoint{0, 0}));
    auto* l = Add(std::make_unique<ErregerLinie>(0, 1.0f, 0.0f, ScenePoint{0, 0}, ScenePoint{1, 0}));
    auto* st = Add(std::make_unique<ErregerStrecke>(0, 1.0f, 0.0f, ScenePoint{0, 0}, ScenePoint{1, 0}));
    auto* a = Add(std::make_unique<ErregerAufLinie>(0, 1.0f, 0.0f, ScenePoint{0, 0}, ScenePoint{1, 0}, 5));
    auto* n = Add(std::make_unique<ErregerNEck>(0, 1.0f, 0.0f, ScenePoint{0, 0}, ScenePoint{1, 0}, 5));
    struct Case {
        std::unique_ptr<CPropertyDialog> dialog;
        std::vector<const char*> order; // object names top to bottom
    };
    std::vector<Case> cases;
    // Field names are listed top to bottom. The ok, cancel and apply buttons are appended below,
    // so every dialog must end its tab chain with those three.
    cases.push_back({std::make_unique<CPunktEigenschaften>(doc, *p), {"c1007", "c1008", "c1022", "c1006"}});
    cases.push_back({std::make_unique<CLinienEigenschaften>(doc, *l),
                     {"c1011", "c1012", "c1009", "c1010", "c1022", "c1006"}});
    cases.push_back({std::make_unique<CStreckenEigenschaften>(doc, *st),
                     {"c1011", "c1012", "c1009", "c1010", "c1007", "c1022", "c1006"}});
    cases.push_back({std::make_unique<CAufLinieEigenschaften>(doc, *a),
                     {"c1011", "c1012", "c1009", "c1010", "c1013", "c1022", "c1006"}});
    cases.push_back({std::make_unique<CNEckEigenschaften>(doc, *n),
                     {"c1011", "c1012", "c1009", "c1010", "c1013", "c1022", "c1006"}});
    cases.push_back({std::make_unique<CEigenschaften>(doc, 1.0f, 0.0f), {"c1005", "c1006"}});
    cases.push_back({std::make_unique<CEinstellungen>(doc), {"c1003", "c1007", "c1004"}});
    cases.push_back({std::make_unique<COptionen>(AppOptions{}, nullptr),
                     {"c1005", "c1008", "c1006", "c1021", "c1007", "c1030"}});
    for (Case& c : cases) {
        CPropertyDialog& dlg = *c.dialog;
        const QString title = dlg.windowTitle();
        dlg.show();
        // Activating the window and processing events lets the initial focus actually land before
        // it is checked.
        dlg.activateWindow();
        QApplication::processEvents();
        auto* first = dlg.findChild<CNumberEdit*>(QString::fromUtf8(c.order.front()));
        ASSERT_NE(first, nullptr) << title.toStdString();
        EXPECT_EQ(dlg.focusWidget(), first) << title.toStdString();
        // The whole first value is selected, so the first key typed replaces it.
        EXPECT_EQ(first->selectedText(), first->text()) << title.toStdString();
        EXPECT_FALSE(first->text().isEmpty()) << title.toStdString();

        QStringList expected;
        for (const char* name : c.order)
            expected << QString::fromUtf8(name);
        expected << QStringLiteral("ok") << QStringLiteral("cancel") << QStringLiteral("apply");
        QStringList visited;
        // Each step records the focused widget's name, then sends Tab to it. The loop visits each
        // expected name once, and the final Tab must wrap back to the first field.
        for (int i = 0; i < expected.size(); ++i) {
            QWidget* focus = dlg.focusWidget();
            visited << (focus ? focus->objectName() : QStringLiteral("<none>"));
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(focus, &tab);
        }
        EXPECT_EQ(visited, expected) << title.toStdString();
        EXPECT_EQ(dlg.focusWidget(), first) << title.toStdString() << ": Tab wraps round";
        // Each dialog is closed before the next one is shown, so only one window competes for
        // activation.
        dlg.reject();
    }
}

TEST_F(DialogsTest, EnterMeansOkAndTypingReplacesTheFirstValue)
{
    COndariumDoc scene;
    CEinstellungen dlg(scene);
    dlg.show();
    QApplication::processEvents();
    QWidget* focus = dlg.focusWidget();
    ASSERT_EQ(focus, Field(dlg, 1003));
    // Key events with code 0 carry only text, so each one inserts its character. Because the
    // initial "1" was selected, the first key replaces it.
    for (QChar ch : QStringLiteral("2,5")) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(focus, &key);
    }
    EXPECT_EQ(Field(dlg, 1003)->text(), QStringLiteral("2,5"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Return in a field triggers the dialog's default OK, which accepts 2,5 as 2.5.
    QApplication::sendEvent(focus, &enter);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(scene.GetWavelength(), 2.5f);
}

TEST_F(DialogsTest, PointDialogKeepsWhatWasTypedAfterARefusedField)
{
    auto* e = Add(std::make_unique<ErregerPunkt>(0, 1.0f, 0.0f, ScenePoint{1, 2}));
    CPunktEigenschaften dlg(doc, *e);
    dlg.show();
    // A valid x and amplitude are typed around a bad y, and a refusal must keep all three texts as
    // typed.
    Type(dlg, 1007, QStringLiteral("3,5"));
    Type(dlg, 1008, QStringLiteral("zwei"));
    Type(dlg, 1022, QStringLiteral("4"));
    dlg.OkButton()->click();
    EXPECT_EQ(prompts.messages, QStringList{QStringLiteral("Geben Sie eine Zahl ein.")});
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.focusWidget(), Field(dlg, 1008));
    EXPECT_EQ(Field(dlg, 1007)->text(), QStringLiteral("3,5"));
    EXPECT_EQ(Field(dlg, 1008)->text(), QStringLiteral("zwei"));
    EXPECT_EQ(Field(dlg, 1022)->text(), QStringLiteral("4"));
    EXPECT_EQ(e->x, 1.0f);
    EXPECT_FALSE(doc.IsModified());

    // Fixing only y is enough. Then all three typed values are applied together: x, y and
    // amplitude.
    Type(dlg, 1008, QStringLiteral("-1"));
    dlg.OkButton()->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(e->x, 3.5f);
    EXPECT_EQ(e->y, -1.0f);
    EXPECT_EQ(e->amplitude, 4.0f);
}

TEST_F(DialogsTest, ThePropertiesCommandOpensTheExcitersOwnDialog)
{
    ScriptedPrompts answers;
    COndariumApp app; // installs itself as the shell
    auto* e = Add(std::make_unique<ErregerPunkt>(1, 1.0f, 0.0f, ScenePoint{0, 0}));
    (void)e;
    QString title;
    // A zero-delay timer fires only once the modal dialog's own event loop is running. It fills in
    // amplitude 3 and clicks OK. An ASSERT inside returns only from the lambda.
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        title = modal->windowTitle();
        auto* dlg = static_cast<CPropertyDialog*>(modal);
        dlg->findChild<CNumberEdit*>(QStringLiteral("c1022"))->setText(QStringLiteral("3"));
        dlg->OkButton()->click();
    });
    // Blocks until the dialog opened for the selection closes. The recorded title shows that the
    // point exciter got its own dialog rather than the common one.
    doc.EditSelectionProperties();
    EXPECT_EQ(title, QStringLiteral("Eigenschaften Punkterreger"));
    EXPECT_EQ(e->amplitude, 3.0f);
}

} // namespace
} // namespace ond

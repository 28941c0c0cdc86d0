// The three conversion routines: the factor and its unit, the temperature
// formulas, and the number-base conversions that deliver on their own.
#include "fakes.h"
#include "shell/window1.h"

#include <gtest/gtest.h>

using namespace vx;
using velarnix_test::Sandbox;

namespace {

class ConversionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test starts from the same known window state, so the checks below can tell a value
        // the routine wrote from one it left alone: CheckBox2 cleared, the unit a single blank,
        // the answer field "earlier", an empty log, Timer1 in mode 0, the clipboard "before" and
        // no beeps.
        w = &Window1::instance();
        w->CheckBox2->setValue(false);
        w->unt = " ";
        w->EditField5->setText("earlier");
        w->EditField2->setText("");
        w->Timer1->setMode(0);
        box.services.clipboard = "before";
        box.services.beeps = 0;
    }
    // Deletes the window, so that the next test's instance() call builds a fresh one.
    void TearDown() override { delete Window1::existing(); }

    // Leaves the conversion chooser with this one row, selected, and sets convertit directly. The
    // default "NA" is the value that temperature and number-base rows carry.
    void choose(const QString &conversion, const QString &factor = "NA")
    {
        w->popconvert->DeleteAllRows();
        w->popconvert->AddRow(conversion);
        w->popconvert->setListIndex(0);
        w->convertit = factor;
    }
    QStringList logLines() const
    {
        // A trailing newline leaves an empty last piece, which is dropped. For example,
        // "Output:10\n" gives {"Output:10"}, and an empty log gives an empty list.
        QStringList l = w->EditField2->Text().split('\n');
        if (!l.isEmpty() && l.last().isEmpty())
            l.removeLast();
        return l;
    }

    Sandbox box;
    Window1 *w = nullptr;
};

TEST_F(ConversionsTest, FactorConversionGivesTheFactorAndTheUnit)
{
    // The unit is a blank followed by the text between the first "->" and the next "->". For
    // example, "a->b->c" gives " b", and a row without an arrow leaves " ".
    struct Case {
        QString conversion, factor, unit;
    } cases[] = {
        {"foot(ft)->m", "*0.3048", " m"},
        {"mile->feet", "/(1/5280)", " feet"},
        {"deg->radian", "*(0.0174533 )", " radian"},
        {"a->b->c", "*2", " b"},
        {"no arrow", "*3", " "},
    };
    for (const Case &c : cases) {
        choose(c.conversion, c.factor);
        // The number 7 has no effect here: evconvert returns convertit as it stands.
        EXPECT_EQ(w->evconvert(7), c.factor) << c.conversion.toStdString();
        EXPECT_EQ(w->unt, c.unit) << c.conversion.toStdString();
    }
    // Factor conversions write nothing to the log and never deliver to the clipboard.
    EXPECT_TRUE(logLines().isEmpty());
    EXPECT_EQ(box.services.clipboard, "before");
}

TEST_F(ConversionsTest, TemperatureFormulas)
{
    // The number is put into the formula as it was typed, row names match in any letter case, and
    // an unknown pair gives an empty formula.
    struct Case {
        QString conversion, number, formula, unit;
    } cases[] = {
        {"Fahrenheit(F)->C", "212", "(212-32)/1.8", " C"},
        {"Celsius/Centigrade(C)->F", "-40", "-40*1.8+32", " F"},
        {"Kelvin(K)->C", "0", "0-273.15", " C"},
        {"C->K", "100", "100+273.15", " K"},
        {"Rankine(R)->F", "0", "0-459.67", " F"},
        {"F->R", "32", "32+459.67", " R"},
        {"R->K", "9", "9/1.8", " K"},
        {"K->R", "5", "5*1.8", " R"},
        {"F->K", "32", "((32-32)/1.8)+273.15", " K"},
        {"K->F", "0", "(0-273.15)*1.8+32", " F"},
        {"fahrenheit(f)->c", "50", "(50-32)/1.8", " c"},
        // Unknown: no formula, but the unit is still set.
        {"Celsius->Reaumur", "10", "", " Reaumur"},
    };
    for (const Case &c : cases) {
        choose(c.conversion);
        EXPECT_EQ(w->evconvert3(c.number), c.formula) << c.conversion.toStdString();
        EXPECT_EQ(w->unt, c.unit) << c.conversion.toStdString();
    }
    EXPECT_TRUE(logLines().isEmpty());
}

TEST_F(ConversionsTest, NumberConversionsDeliverBareResults)
{
    struct Case {
        QString conversion, number, result;
    } cases[] = {
        {"Binary->Decimal", "1010", "10"},
        {"Decimal->Binary", "12.6", "1101"},
        {"Decimal->Binary", "0", "0"},
        {"Hex->Decimal", "ff", "255"},
        {"hex->decimal", "FF", "255"},
        {"Decimal(Integer)->Hex", "255", "FF"},
        {"Decimal(Integer)->Hex", "-1", "FFFFFFFF"},
        {"Decimal->Oct", "8", "10"},
        {"Oct->Decimal", "777", "511"},
        // Whole numbers keep all their digits, also beyond seven.
        {"Hex->Decimal", "FFFFFFFF", "4294967295"},
        {"Binary->Decimal", "11111111111111111111111111111111", "4294967295"},
        {"Decimal(Integer)->Hex", "4294967295", "FFFFFFFF"},
        {"Decimal(Integer)->Hex", "68719476735", "FFFFFFFFF"},
        // Not digits of the base: read as far as they go.
        {"Binary->Decimal", "102", "2"},
        {"Hex->Decimal", "zz", "0"},
    };
    // The log and the beep count are reset for each case, so each delivery must show exactly one
    // Output line and one beep.
    for (const Case &c : cases) {
        SCOPED_TRACE((c.conversion + " " + c.number).toStdString());
        choose(c.conversion);
        w->EditField2->setText("");
        box.services.beeps = 0;
        w->evconvert2(c.number);
        // The result reaches the clipboard, the answer field and the log alike. For example,
        // "12.6" is read as 12, which gives "1101".
        EXPECT_EQ(box.services.clipboard, c.result);
        EXPECT_EQ(w->EditField5->Text(), c.result);
        EXPECT_EQ(logLines(), QStringList{"Output:" + c.result});
        EXPECT_EQ(box.services.beeps, 1);
        // Number-base results carry no unit, so unt keeps its blank.
        EXPECT_EQ(w->unt, " ");
    }
}

TEST_F(ConversionsTest, NumberConversionBlinksOnlyWithUseClipboard)
{
    choose("Binary->Decimal");
    w->evconvert2("11");
    EXPECT_EQ(w->Timer1->Mode(), 0);
    EXPECT_EQ(box.services.beeps, 1);

    // Timer1 moves to mode 1 only once CheckBox2 is set, and the beep still comes each time.
    w->CheckBox2->setValue(true);
    w->quad = 1;
    w->evconvert2("11");
    EXPECT_EQ(w->Timer1->Mode(), 1);
    EXPECT_EQ(box.services.beeps, 2);
    // Neither the unit nor the solvers' routing are touched.
    EXPECT_EQ(w->quad, 1);
    EXPECT_EQ(w->unt, " ");
}

TEST_F(ConversionsTest, UnknownNumberConversionOnlyBeeps)
{
    w->CheckBox2->setValue(true);
    w->EditField2->setText("");
    // With no matching base pair, nothing is delivered, yet the beep comes and Timer1 is still set
    // because CheckBox2 is on.
    choose("Decimal->Roman");
    w->evconvert2("12");
    EXPECT_EQ(box.services.clipboard, "before");
    EXPECT_EQ(w->EditField5->Text(), "earlier");
    EXPECT_TRUE(logLines().isEmpty());
    EXPECT_EQ(box.services.beeps, 1);
    EXPECT_EQ(w->Timer1->Mode(), 1);
}

TEST_F(ConversionsTest, NumberTooLargeForAnyBaseIsAnError)
{
    choose("Decimal(Integer)->Hex");
    // 1e30 fits no base: one error line, no beep, and the clipboard and answer field keep their
    // earlier text.
    w->evconvert2("1e30");
    EXPECT_EQ(logLines(), QStringList{"ERROR: Number out of range"});
    EXPECT_EQ(box.services.clipboard, "before");
    EXPECT_EQ(w->EditField5->Text(), "earlier");
    EXPECT_EQ(box.services.beeps, 0);
}

} // namespace

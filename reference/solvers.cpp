// The Solve page: the quadratic a x^2 + b x + c = 0 and the pair of linear
// equations a X + b Y = c, d X + e Y = f. Neither solver computes an answer
// itself: each builds expression texts out of its coefficient fields and has
// the expression runner evaluate them, with its routing flag set so that the
// answers also land on its own answer line.
#include "platform/text.h"
#include "query/prepare.h"
#include "query/runner.h"
#include "query/textprep.h"
#include "shell/activitylog.h"
#include "shell/window1.h"

#include <QRegularExpression>
#include <algorithm>
#include <cfloat>
#include <cmath>

namespace vx {

namespace {

const QString kQuadraticReset = QStringLiteral("Solutions(x1,x2):");
const QString kPairReset = QStringLiteral("Solutions(X,Y):");

// A number as people type one: a sign, digits with a decimal point, an
// exponent, blanks around it.
bool plainNumber(const QString &t)
{
    static const QRegularExpression re(QStringLiteral(R"(^[ \t]*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?[ \t]*$)"));
    return re.match(t).hasMatch();
}

// A coefficient as it goes into an expression text: a number as typed, and
// anything else (1-3, sin(30), PI) in parentheses, so that it stays one
// operand next to the operators around it.
QString operand(const QString &t)
{
    return t.isEmpty() || plainNumber(t) ? t : "(" + t + ")";
}

// The value of an expression as the runner would compute it, or nothing when
// the engine rejects it.
std::optional<double> valueOf(const SplicedText &expr)
{
    const std::optional<QString> printed = query::printedValue(expr, false, QString());
    if (!printed)
        return std::nullopt;
    return Val(*printed);
}

// An empty quadratic coefficient, or one that is a number equal to zero
// ("0", "0.0", "-0"), drops its term.
bool countsAsZero(const QString &t) { return t.isEmpty() || (plainNumber(t) && Val(t) == 0); }

// The value of a quadratic coefficient for the sign test: the number typed,
// or the expression's value; 0 (no sign) when it has none.
double coefficientValue(const QString &t)
{
    if (plainNumber(t))
        return Val(t);
    return valueOf(operand(t)).value_or(0);
}

// A root about to be answered: logged with its label, put in the expression
// field, its answer routed to the quadratic's answer line.
void routeRoot(Window1 &w, const QString &label, const QString &root)
{
    appendLog(w, label + root);
    w.EditField1->setText(root);
    w.unt = QStringLiteral(" ");
    w.quad = 1;
}

// One root, evaluated by the runner.
void rootRun(Window1 &w, const QString &label, const QString &root)
{
    routeRoot(w, label, root);
    w.PushButton1->Push();
}

// A root of a negative discriminant, p+qi or p-qi, delivered like a computed
// root. The parts are printed as the runner prints numbers, so they follow the
// Math setting. False when a part cannot be evaluated.
bool complexRootRun(Window1 &w, const QString &label, const QString &root, const QString &real,
                    const QString &imaginary)
{
    const bool scientific = w.scibutton1->Value();
    const std::optional<QString> p = query::printedValue(real, scientific, w.fmt);
    const std::optional<QString> q = query::printedValue(imaginary, scientific, w.fmt);
    if (!p || !q)
        return false;
    routeRoot(w, label, root);
    query::deliverAnswer(w, *p + (q->startsWith('-') ? QString() : QStringLiteral("+")) + *q + "i");
    return true;
}

// The power of two by which a, b and c are scaled together so that the root
// texts stay in the range of a double: b^2, 4ac or 4a beyond it, the larger
// of b^2 and 4ac too small to be a normal double (the discriminant would
// lose its digits), or, where the root texts hold 2c, 2c beyond it. 0 where
// nothing leaves the range, and where no power of two keeps every
// coefficient a normal double (the scaling would then not be exact).
int rangeScale(double a, double b, double c, bool twoC)
{
    const double v[] = {a, b, c};
    for (const double x : v)
        if (x == 0 || !std::isfinite(x))
            return 0;
    // Sizes as powers of two, so that squares and products cannot leave the
    // range while they are judged.
    const double la = std::log2(std::fabs(a)), lb = std::log2(std::fabs(b)), lc = std::log2(std::fabs(c));
    const double larger = std::max(2 * lb, 2 + la + lc);
    const double top = std::log2(DBL_MAX), bottom = std::log2(DBL_MIN);
    if (larger < top && larger >= bottom && la + 2 < top && (!twoC || lc + 1 < top))
        return 0;
    // The larger of b^2 and 4ac near 1, as far as every coefficient stays a
    // normal double with room for 4 times it (one power of two to spare, as
    // the values read are rounded).
    int low = DBL_MIN_EXP - 1, high = DBL_MAX_EXP - 1;
    for (const double x : v) {
        const int e = std::ilogb(x);
        low = std::max(low, DBL_MIN_EXP - e);
        high = std::min(high, DBL_MAX_EXP - 4 - e);
    }
    if (low > high)
        return 0;
    return std::clamp(-int(std::floor(larger / 2)), low, high);
}

// A coefficient text scaled by 2^k.
QString scaled(const QString &t, int k) { return "(" + t + "*2^" + QString::number(k) + ")"; }

QString discriminant(const QString &a, const QString &b, const QString &c)
{
    return "(" + b + ")^2-4*" + a + "*" + c;
}

// Where -b and the square root have opposite signs and nearly the same size,
// their sum keeps few of the digits (1, 1e8, 1 would give -7.450581e-9 for
// -1e-8). That root is then taken as 2c over the other root's numerator, the
// same number without the cancellation. Where less than half of b cancels
// (x^2+5x+6) the formula stays as it is.
bool cancels(double d, double b)
{
    return d >= 0 && b != 0 && std::fabs(std::sqrt(d) - std::fabs(b)) < std::fabs(b) / 2;
}

// The general case: both roots of the formula; with a negative discriminant
// the two complex roots instead of the square root of a negative number.
void generalRoots(Window1 &w, QString a, QString b, QString c)
{
    double d = valueOf(discriminant(a, b, c)).value_or(0);
    double bv = valueOf(b).value_or(0);
    // Scaled by a power of two, exactly, the coefficients have the same
    // roots, and squares and products that stay in range.
    if (const int k = rangeScale(valueOf(a).value_or(0), bv, valueOf(c).value_or(0), cancels(d, bv))) {
        a = scaled(a, k);
        b = scaled(b, k);
        c = scaled(c, k);
        d = valueOf(discriminant(a, b, c)).value_or(0);
        bv = valueOf(b).value_or(0);
    }
    const QString label = QStringLiteral("Entered (QE:1): ");
    const QString disc = discriminant(a, b, c);
    QString root1 = "((-1)*" + b + "+sqrt(" + disc + "))/(2*" + a + ")";
    QString root2 = "((-1)*" + b + "-sqrt(" + disc + "))/(2*" + a + ")";
    if (cancels(d, bv)) {
        const QString stable = "(2*" + c + ")/((-1)*" + b + (bv > 0 ? "-" : "+") + "sqrt(" + disc + "))";
        (bv > 0 ? root1 : root2) = stable;
    }
    if (d < 0) {
        const QString real = "((-1)*" + b + ")/(2*" + a + ")";
        const QString imaginary = "sqrt(-(" + disc + "))/(2*" + a + ")";
        if (complexRootRun(w, label, root1, real, imaginary) &&
            complexRootRun(w, label, root2, real, "(-1)*" + imaginary))
            return;
    }
    rootRun(w, label, root1);
    rootRun(w, label, root2);
}

// The text the "=" key would evaluate for s in Calculate mode.
SplicedText prepared(Window1 &w, const QString &s)
{
    return query::calculateRewrites(w, textprep::cleanText(s, w.CheckBox1->Value()).text);
}

// One unknown of the pair, evaluated by the runner with the answer routed to
// the pair's answer line.
void unknownRun(Window1 &w, const QString &label, const QString &expr)
{
    w.EditField1->setText(prepared(w, expr));
    appendLog(w, label + w.EditField1->Text());
    w.twodim = 1;
    w.PushButton1->Push();
}

} // namespace

void Window1::PushButton41_Action()
{
    const QString ta = EditA->Text(), tb = EditB->Text(), tc = EditC->Text();
    const bool aZero = countsAsZero(ta), bZero = countsAsZero(tb), cZero = countsAsZero(tc);
    const QString a = operand(ta), b = operand(tb), c = operand(tc);

    if (!aZero && !bZero && !cZero) {
        generalRoots(*this, a, b, c);
    } else {
        // The tests are not exclusive: with two or three coefficients zero
        // the press goes through each one that applies.
        if (aZero) {
            if (!bZero)
                rootRun(*this, "Entered (QE): ", "-1*" + c + "/" + b);
            else
                EditField9->setText(EditField9->Text() + "No Solution");
        }
        if (bZero && !aZero) {
            const double av = coefficientValue(ta), cv = coefficientValue(tc);
            if ((av > 0 && cv > 0) || (av < 0 && cv < 0)) {
                EditField9->setText(EditField9->Text() + "No Solution");
            } else {
                rootRun(*this, "Entered (QE:1): ", "sqrt((-1)*" + c + "/" + a + ")");
                rootRun(*this, "Entered (QE:2): ", "(-1)*sqrt((-1)*" + c + "/" + a + ")");
            }
        }
        if (cZero) {
            rootRun(*this, "Entered (QE:1): ", "0");
            if (!aZero && !bZero)
                rootRun(*this, "Entered (QE:1): ", "(-1)*" + b + "/" + a);
        }
    }
    quad = 0;
    twodim = 0;
}

void Window1::EditA_TextChange() { EditField9->setText(kQuadraticReset); }
void Window1::EditB_TextChange() { EditField9->setText(kQuadraticReset); }
void Window1::EditC_TextChange() { EditField9->setText(kQuadraticReset); }

void Window1::PushButton45_Action()
{
    QString v[6] = {A1->Text(), B1->Text(), C1->Text(), D2->Text(), E2->Text(), F2->Text()};
    for (QString &t : v)
        t = operand(t.isEmpty() ? QStringLiteral("0") : t);
    const QString &a = v[0], &b = v[1], &c = v[2], &d = v[3], &e = v[4], &f = v[5];
    const QString det = a + "*" + e + "-" + b + "*" + d;

    appendLog(*this, QStringLiteral("**Begin 2 linear equation calculations"));
    BevelButton1->setCaption("Calculate");
    unt = QStringLiteral(" ");
    quad = 0;
    twodim = 0;
    EditField4->setText(det);
    const std::uint64_t before = query::answersDelivered();
    PushButton40->Push();
    // The determinant counts only when this press delivered it; otherwise
    // the answer field still holds an earlier answer, and the runner has
    // already logged why.
    const bool delivered = query::answersDelivered() != before;
    const double D = Val(EditField5->Text());
    BevelButton1->setCaption("Solve");

    if (delivered) {
        // Zero within rounding of the two products counts as zero, so a
        // singular pair such as 1.1, 1.21 / 1, 1.1 is not divided by 2e-16.
        const double scale = std::max(std::fabs(valueOf(prepared(*this, a + "*" + e)).value_or(0)),
                                      std::fabs(valueOf(prepared(*this, b + "*" + d)).value_or(0)));
        if (std::fabs(D) <= 1e-12 * scale || D == 0) {
            appendLog(*this, QStringLiteral("No Unique Solution"));
            TextField2->setText(TextField2->Text() + " No Solution");
        } else {
            const QString denominator = "/(" + det + ")";
            unknownRun(*this, "Entered (2Dx): ", "(" + e + "*" + c + "-" + f + "*" + b + ")" + denominator);
            unknownRun(*this, "Entered (2Dy): ", "(" + a + "*" + f + "-" + c + "*" + d + ")" + denominator);
        }
    }
    appendLog(*this, QStringLiteral("****End 2 linear equation calculations"));
    quad = 0;
    twodim = 0;
}

bool Window1::A1_KeyDown(const QString &) { TextField2->setText(kPairReset); return false; }
bool Window1::B1_KeyDown(const QString &) { TextField2->setText(kPairReset); return false; }
bool Window1::C1_KeyDown(const QString &) { TextField2->setText(kPairReset); return false; }
bool Window1::D2_KeyDown(const QString &) { TextField2->setText(kPairReset); return false; }
bool Window1::E2_KeyDown(const QString &) { TextField2->setText(kPairReset); return false; }
bool Window1::F2_KeyDown(const QString &) { TextField2->setText(kPairReset); return false; }

} // namespace vx

// The carried data texts: their layout and structure, and every factor and
// element checked against references that do not come from the texts.
#include "datatext.h"

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cmath>

using namespace installer_test;

namespace {

// The texts as the installer carries them, the subject of every check below.
QString convertText() { return vlxinst::carriedText(vlxinst::kConvertFile); }
QString physicalText() { return vlxinst::carriedText(vlxinst::kPhysicalFile); }

// A file that cannot be opened fails the expectation and yields an empty array.
QByteArray repoFile(const char *name)
{
    QFile f(QStringLiteral(VELARNIX_SOURCE_DIR "/data/") + QLatin1String(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return f.readAll();
}

void expectCommonLayout(const QString &t, const char *root, int lines)
{
    // Rules common to both data texts: no byte order mark, lines ended by a lone carriage return,
    // no tabs, comments or CDATA. The line count is the carriage returns plus one.
    EXPECT_FALSE(t.startsWith(QChar(0xFEFF)));
    EXPECT_FALSE(t.contains('\n'));
    EXPECT_FALSE(t.contains('\t'));
    EXPECT_EQ(t.count('\r') + 1, lines);
    EXPECT_TRUE(t.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><%1>\r").arg(root)));
    EXPECT_TRUE(t.endsWith(QStringLiteral("\r</%1>").arg(root)));
    EXPECT_FALSE(t.contains("<!--"));
    EXPECT_FALSE(t.contains("<![CDATA["));
}

int countOf(const QString &t, QChar c) { return int(t.count(c)); }

} // namespace

TEST(CarriedData, ResourceTextsAreTheRepositoryFiles)
{
    // The carried texts must be the repository's data files byte for byte, so the checks on
    // carriedText cover what ships.
    EXPECT_EQ(convertText().toUtf8(), repoFile("convert.txt"));
    EXPECT_EQ(physicalText().toUtf8(), repoFile("physicaldata.txt"));
}

TEST(ConvertData, LayoutAndCharacters)
{
    const QString t = convertText();
    expectCommonLayout(t, "Conversions", 442);
    EXPECT_TRUE(t.endsWith("</Category>\r\r\r</Conversions>"));
    // Both counts are 348, so every ampersand in the text begins an escaped greater-than and no
    // other entity occurs.
    EXPECT_EQ(t.count("&gt;"), 348);
    EXPECT_EQ(t.count('&'), 348);
    // 7 bullets plus 4 accented A make 11, the whole non-ASCII count, so no other non-ASCII
    // character may appear.
    EXPECT_EQ(countOf(t, QChar(0x2022)), 7);
    EXPECT_EQ(countOf(t, QChar(0x00C1)), 4);
    int nonAscii = 0;
    for (QChar c : t)
        nonAscii += c.unicode() > 127;
    EXPECT_EQ(nonAscii, 11);
    // Every line is a tag line of its own, never indented.
    static const QRegularExpression line(
        R"(^(<Category editable="[yn]" date="7/15/09" author="XJK">|<Name>[^<]+</Name>|<List>|</List>|</Category>|)"
        R"(<SubList editable="[yn]" date="7/15/09" convert="[^"]+">[^<]+</SubList>|)$)");
    // The first and last lines are skipped because expectCommonLayout checks them. Blank lines
    // pass through the pattern's empty alternative.
    const QStringList lines = t.split('\r');
    for (int i = 1; i < lines.size() - 1; ++i)
        EXPECT_TRUE(line.match(lines[i]).hasMatch()) << "line " << i + 1 << ": " << lines[i].toStdString();
}

TEST(ConvertData, CategoriesAndConversions)
{
    const QList<Conversion> all = conversions(convertText());
    // The expected per-category counts below sum to 348 as well.
    ASSERT_EQ(all.size(), 348);
    const QList<QPair<QString, int>> expected = {
        {"Angle", 10}, {"Area", 20}, {"Capacity(Liq:US/metric)", 46}, {"Force/Weight", 14}, {"Heat/Energy", 14},
        {"Length", 20}, {"Length(Astron.)", 18}, {"Length(Atomic)", 10}, {"Mass", 24}, {"Mass(Astro./Atom.)", 15},
        {"Number", 6}, {"Power", 21}, {"Pressure", 26}, {"Speed", 30}, {"Temperature", 10}, {"Time", 18},
        {"Torque", 22}, {"Volume", 24}};
    QList<QPair<QString, int>> found;
    // Consecutive rows of one category are run-length counted. The comparison therefore also
    // requires each category's rows to be contiguous and in this order, since a split category
    // would appear twice.
    for (const Conversion &c : all) {
        if (found.isEmpty() || found.last().first != c.category)
            found.append({c.category, 0});
        ++found.last().second;
    }
    EXPECT_EQ(found, expected);

    // The six Number rows and the ten Temperature rows: 16 names in the exact order they must
    // appear.
    const QStringList na = {"Decimal(Integer)->Hex", "Hex->Decimal", "Decimal->Oct", "Oct->Decimal", "Decimal->Binary",
                            "Binary->Decimal", "Fahrenheit(F)->C", "Celsius/Centigrade(C)->F", "Kelvin(K)->C", "C->K",
                            "Rankine(R)->F", "F->R", "R->K", "K->R", "F->K", "K->F"};
    QStringList naFound;
    QSet<QString> seen;
    for (const Conversion &c : all) {
        // Number and Temperature are the only categories without a factor. Their rows must be the
        // NA rows and the non-editable rows, and every other row is editable with a factor.
        const bool special = c.category == "Number" || c.category == "Temperature";
        EXPECT_EQ(c.editable, special ? "n" : "y") << c.name.toStdString();
        if (c.convert == "NA")
            naFound << c.name;
        EXPECT_EQ(c.convert == "NA", special) << c.name.toStdString();
        EXPECT_TRUE(c.name.contains("->"));
        EXPECT_FALSE(c.name.contains(';') || c.convert.contains(';') || c.convert.contains(':'));
        // Duplicates are checked case-insensitively within a category: "Length|foot(ft)->cm" and
        // "length|FOOT(ft)->CM" would clash.
        const QString k = c.category.toLower() + "|" + c.name.toLower();
        EXPECT_FALSE(seen.contains(k)) << "duplicate " << k.toStdString();
        seen.insert(k);
    }
    EXPECT_EQ(naFound, na);

    // The irregular names and the blanks inside values are data.
    QHash<QString, QString> byName;
    // QHash::insert replaces, so a name repeated in two categories keeps the factor of its later
    // row.
    for (const Conversion &c : all)
        byName.insert(c.name, c.convert);
    // The odd spellings, the blank after the arrow and the doubled dash are checked as they stand.
    for (const char *n : {"stere-> cubic meter", "cord-> stere", "joule/sec(J/s)-->kW", "angstrom(\u00c1)->nm",
                          "newton\u2022meter(N m)->lb ft"})
        EXPECT_TRUE(byName.contains(QString::fromUtf8(n))) << n;
    // The expected factors keep their blanks, such as the space before the closing parenthesis.
    EXPECT_EQ(byName.value("deg->radian"), "*(0.0174533 )");
    EXPECT_EQ(byName.value("gram force\u2022cm(gf cm)->N m"), "/10197.16 ");
    EXPECT_EQ(byName.value("Pa->inchHg"), "/3386.39");
    EXPECT_EQ(byName.value("inchHg->Pa"), "*3386.39");
}

namespace {

// The value of a convert text applied to 1: "*x" gives x, "/x" gives 1/x.
// Operands are numbers or parenthesised products and quotients.
struct Operand {
    // s is the operand after the leading operator and i is the read position. ok turns false at
    // the first thing that cannot be read and stays false.
    QString s;
    int i = 0;
    bool ok = true;
    void skip() { while (i < s.size() && s[i] == ' ') ++i; }
    // Reads either a parenthesised product or quotient, or one unsigned decimal number.
    double factor()
    {
        skip();
        if (i < s.size() && s[i] == '(') {
            ++i;
            const double v = term();
            skip();
            ok = ok && i < s.size() && s[i] == ')';
            // The position advances even when the closing parenthesis is missing; ok has already
            // recorded the failure.
            ++i;
            return v;
        }
        // \G anchors the match at i, so no characters are skipped. Accepted forms are "12", "12.",
        // "12.5" and ".5", each with an optional exponent; no sign is accepted.
        static const QRegularExpression num(R"(\G(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?)");
        const auto m = num.match(s, i);
        if (!m.hasMatch()) { ok = false; return 0; }
        i += int(m.capturedLength());
        return m.captured(0).toDouble();
    }
    double term()
    {
        double v = factor();
        // Evaluates left to right, so "a/b*c" is (a/b)*c. Example: "(0.0174533 )" enters factor at
        // '(', term reads 0.0174533, the blank is skipped, ')' matches, and the value is
        // 0.0174533.
        for (skip(); ok && i < s.size() && (s[i] == '*' || s[i] == '/'); skip()) {
            const QChar op = s[i++];
            const double r = factor();
            v = op == '*' ? v * r : v / r;
        }
        return v;
    }
};

// "/3386.39" gives 1/3386.39 and "*3386.39" gives 3386.39. ok requires the whole operand to be
// read and the text to start with '*' or '/'.
double applyToOne(const QString &convert, bool *ok)
{
    Operand o{convert.mid(1)};
    const double v = o.term();
    o.skip();
    *ok = o.ok && o.i == o.s.size() && (convert.startsWith('*') || convert.startsWith('/'));
    return convert.startsWith('*') ? v : 1.0 / v;
}

// How each unit of a conversion name is written for units(1), by category.
const QHash<QString, QHash<QString, QString>> &unitNames()
{
    // Keys are the exact halves of the conversion names split at the first "->", including leading
    // blanks and misspellings. A half missing here stops the units test. Values are units(1)
    // expressions, some of them products such as "53 usgallon".
    static const QHash<QString, QHash<QString, QString>> m = {
        {"Angle", {{"deg", "degree"}, {"radian", "radian"}, {"grad", "gon"}, {"minutes", "arcmin"}, {"seconds", "arcsec"}}},
        {"Area", {{"ft^2", "ft^2"}, {"m^2", "m^2"}, {"sq.in.", "in^2"}, {"cm^2", "cm^2"}, {"sq.yd.", "yd^2"},
                  {"Acre", "acre"}, {"Hectare", "hectare"}, {"sq.mile", "mile^2"}, {"km^2", "km^2"}}},
        {"Capacity(Liq:US/metric)",
         {{"oz", "usfloz"}, {"mL/cc", "ml"}, {"gallon", "usgallon"}, {"gallons", "usgallon"}, {"qt", "usquart"},
          {"quart", "usquart"}, {"pint", "uspint"}, {"L", "liter"}, {"liter(L)", "liter"}, {"liter", "liter"},
          {"mL", "ml"}, {"~mL", "ml"}, {"drop", "drop"}, {"~drop", "drop"}, {"tbs(T)", "ustablespoon"},
          {"tbs", "ustablespoon"}, {"T(tbs)", "ustablespoon"}, {"T", "ustablespoon"}, {"tsp(t)", "usteaspoon"},
          {"tsp", "usteaspoon"}, {"t(tsp)", "usteaspoon"}, {"t", "usteaspoon"},
          // The whiskey barrel and the drum are trade sizes: 53 and 55 US gallons.
          {"barrel(Wisk.)", "53 usgallon"}, {"barrel(petro.)", "petroleumbarrel"}, {"Drum(?)", "55 usgallon"},
          {"Drum", "55 usgallon"}, {"cup", "uscup"}}},
        {"Force/Weight", {{"pound(lb/lbf)", "lbf"}, {"pound", "lbf"}, {"lbf", "lbf"}, {"N", "N"}, {"newton(N)", "N"},
                          {"newton", "N"}, {"Newton", "N"}, {"ounce(oz)", "oz force"}, {"oz", "oz force"},
                          {"dyne", "dyne"}, {"poundal", "poundal"}, {"stone", "stone force"}}},
        {"Heat/Energy", {{"joule(J)", "J"}, {"J", "J"}, {"BTU", "btu"}, {"cal", "cal"}, {"kcal(Cal)", "kcal"},
                         {"Cal", "kcal"}, {"kwh", "kWh"}, {"electronvolt(eV)", "eV"}, {"eV", "eV"}}},
        {"Length", {{"centimeter(cm)", "cm"}, {"cm", "cm"}, {"inch", "inch"}, {"foot(ft)", "ft"}, {"ft", "ft"},
                    {"meter(m)", "m"}, {"m", "m"}, {"yard", "yard"}, {"mile", "mile"}, {"kilometer(km)", "km"},
                    {"km", "km"}, {"nautical mile (NM)", "nauticalmile"}, {"NM", "nauticalmile"}, {"fathom", "fathom"}}},
        {"Length(Astron.)", {{"Astronomical Unit (AU)", "au"}, {"AU", "au"}, {"light-year(ly)", "lightyear"},
                             {"ly", "lightyear"}, {"parsec(pc)", "parsec"}, {"pc", "parsec"}, {"km", "km"},
                             {"mile", "mile"}}},
        {"Length(Atomic)", {{"micrometer/micron", "micron"}, {"micron", "micron"}, {"mm", "mm"},
                            {"nanometer(nm)", "nm"}, {"nm", "nm"}, {"angstrom(\u00c1)", "angstrom"},
                            {"\u00c1", "angstrom"}, {"fermi/femptometer(fm)", "fermi"}, {"fm", "fermi"}}},
        {"Mass", {{"kilogram(kg)", "kg"}, {"kg", "kg"}, {"gram(g)", "g"}, {"g", "g"}, {"pound mass (lbm)", "lb"},
                  {"lbm", "lb"}, {"ounce(ozm)", "oz"}, {"ozm", "oz"}, {"tonne(t)", "tonne"}, {"t", "tonne"},
                  {"short ton (ton)", "shortton"}, {"ton", "shortton"}, {"long ton (US Ship)", "longton"},
                  {"long ton", "longton"}}},
        {"Mass(Astro./Atom.)", {{"Solar Mass", "solarmass"}, {"Earth Mass", "earthmass"}, {"kg", "kg"},
                                {"Unified Atm. Mass Unit (u)", "u"}, {"u", "u"}, {"delta(u)", "u c^2"},
                                {"MeV", "MeV"}, {"planck mass", "planckmass"},
                                // 1/16 of the mass of oxygen-16, and of the natural oxygen atom
                                {"amu(phys) obs.", "15.994914619 u / 16"}, {"amu(chem) obs.", "15.9994 u / 16"}}},
        {"Power", {{"joule/sec(J/s)-", "J/s"}, {"J/s", "J/s"}, {"kW", "kW"}, {"ft*lbf/s", "ft lbf/s"}, {"hp", "hp"},
                   {"watt(W)", "W"}, {"W", "W"}, {"MW", "MW"}, {"BTU/h", "btu/hr"}, {"ton(ice)", "tonref"},
                   {"ton", "tonref"}}},
        {"Pressure", {{"Pascal(Pa)", "Pa"}, {"Pa", "Pa"}, {"N/m^2", "N/m^2"}, {"Atmosphere(atm)", "atm"},
                      {"atm", "atm"}, {"pounds/sq.inch(psi)", "psi"}, {"psi", "psi"}, {"mmHg", "mmHg"},
                      {"inchHg", "inHg"}, {"bar", "bar"}, {"torr", "torr"}}},
        {"Speed", {{"ft/s", "ft/s"}, {"m/s", "m/s"}, {"miles per hour (mph)", "mph"}, {"mph", "mph"},
                   {"km/h", "km/hr"}, {"miles/s", "mile/s"}, {"km/s", "km/s"}, {"beta", "c"},
                   {"knot(kn)", "knot"}, {"kn", "knot"},
                   // Mach 1 in the standard atmosphere at sea level
                   {"mach", "340.294 m/s"}}},
        {"Time", {{"second(s)", "s"}, {"s", "s"}, {"year", "julianyear"}, {"year (Julian)", "julianyear"},
                  {"day", "day"}, {"hour", "hour"}, {"minutes", "min"}, {"milliseconds(ms)", "ms"}, {"ms", "ms"},
                  {"week", "week"}}},
        {"Torque", {{"newton\u2022meter(N m)", "N m"}, {"N m", "N m"}, {"pound\u2022foot(lb ft)", "lbf ft"},
                    {"lb ft", "lbf ft"}, {"N cm", "N cm"}, {"pound\u2022inch(lb in)", "lbf in"}, {"lb in", "lbf in"},
                    {"kilogram force\u2022meter(kgf m)", "kgf m"}, {"kgf m", "kgf m"}, {"kgf cm", "kgf cm"},
                    {"ounce\u2022inch(oz in)", "oz force in"}, {"oz in", "oz force in"},
                    {"gram force\u2022cm(gf cm)", "gram force cm"}, {"gf cm", "gram force cm"},
                    {"dyne\u2022cm(dyn cm)", "dyne cm"}, {"dyn cm", "dyne cm"}}},
        {"Volume", {{"cubic centimeter/cm^3(cc)", "cc"}, {"cc", "cc"}, {"cubic meters", "m^3"}, {"cubic meter", "m^3"},
                    {" cubic meter", "m^3"}, {"cubic incn", "in^3"}, {"cubic inch", "in^3"}, {"cubic foot", "ft^3"},
                    {"cubic yard", "yd^3"}, {"cubic km", "km^3"}, {"cubic mile", "mile^3"}, {"cord", "cord"},
                    {"stere", "stere"}, {" stere", "stere"}}},
    };
    return m;
}

// Rows whose factor is kept at the precision it has always had, with how far
// (relatively) it may be from the reference.
double coarseTolerance(const QString &name)
{
    // A non-zero tolerance puts the row on a relative ratio check instead of agrees.
    static const QHash<QString, double> coarse = {
        {"stere->cord", 5e-4}, {"cord-> stere", 5e-4},                        // .276
        {"Solar Mass->Earth Mass", 1e-3}, {"Earth Mass->Solar Mass", 1e-3},   // (1.99e30/5.9736e24)
        {"planck mass->u", 3e-4}, {"u->planck mass", 3e-4},                   // 2.176e-8
        {"electronvolt(eV)->J", 1e-7}, {"J->eV", 1e-7},                       // CODATA 2006
        {"amu(chem) obs.->u", 1e-5},                                          // /1.000043
    };
    return coarse.value(name, 0.0);
}

// A factor must be the reference rounded to the digits it is written with:
// a single-number operand may differ from the reference by at most half a
// unit of its last digit; a parenthesised expression by the relative
// rounding error of its least precise inexact number. Integers are exact.
::testing::AssertionResult agrees(const QString &convert, double mine, double ref)
{
    // number splits an operand into integer digits, decimals and exponent. single accepts one
    // number with at most one pair of parentheses around it.
    static const QRegularExpression number(R"((\d*)\.?(\d*)(?:[eE]([-+]?\d+))?)");
    static const QRegularExpression single(R"(^\(?\s*(\d*\.?\d*(?:[eE][-+]?\d+)?)\s*\)?\s*$)");
    const QString operand = convert.mid(1);
    const bool times = convert.startsWith('*');
    const auto m = single.match(operand);
    double allowed;
    double diff;
    if (m.hasMatch()) {
        const QString num = m.captured(1);
        const auto parts = number.match(num);
        // An operand with no point and no exponent, such as "*60", counts as exact and may differ
        // only by the 1e-13 relative slack.
        const bool exact = !num.contains('.') && !num.contains('e') && !num.contains('E');
        const int decimals = int(parts.captured(2).size());
        const int exponent = parts.captured(3).toInt();
        // Places are counted as 10^(exponent - decimals). For "2.176e-8" that is 3 decimals and
        // exponent -8, so a place is 1e-11 and half of it is allowed.
        const double place = std::pow(10.0, exponent - decimals);
        // For "/x" the written number is the inverse of the reference. "/3386.39" is therefore
        // compared with 1/ref, allowing 0.005.
        const double refOperand = times ? ref : 1.0 / ref;
        diff = std::fabs(num.toDouble() - refOperand);
        // The factor of 1 + 1e-9 widens the half unit a little, so a difference of exactly half a
        // unit, blurred by binary rounding, still passes.
        allowed = (exact ? 0.0 : 0.5 * place * (1 + 1e-9)) + std::fabs(refOperand) * 1e-13;
    } else {
        int digits = 99;
        static const QRegularExpression inexact(R"((\d*\.\d*|\d+)[eE][-+]?\d+|\d*\.\d+)");
        for (auto it = inexact.globalMatch(operand); it.hasNext();) {
            // The mantissa is taken without its point and leading zeros: "0.0174533" counts 6
            // digits. For "(2.5*3)" only "2.5" is inexact, so 2 digits allow a relative error of
            // 5e-2.
            QString mant = it.next().captured(0).section(QRegularExpression("[eE]"), 0, 0).remove('.');
            while (mant.startsWith('0'))
                mant.remove(0, 1);
            digits = qMin(digits, int(mant.size()));
        }
        diff = std::fabs(mine / ref - 1.0);
        // An expression made only of integers gets only the 1e-13 relative slack.
        allowed = digits == 99 ? 1e-13 : 5.0 * std::pow(10.0, -digits) * (1 + 1e-9);
    }
    if (diff <= allowed)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "off by " << diff << ", allowed " << allowed;
}

} // namespace

TEST(ConvertData, PairsAreInverseOfEachOther)
{
    const QList<Conversion> all = conversions(convertText());
    // Twelve rows have no partner. The 332 factor rows less these 12 leave 320, which must form
    // the 160 adjacent pairs counted below.
    static const QSet<QString> alone = {"grad->deg", "deg->grad", "seconds->minutes", "seconds->deg", "delta(u)->MeV",
                                        "amu(phys) obs.->u", "amu(chem) obs.->u", "watt(W)->J/s", "kW->W", "MW->kW",
                                        "cubic centimeter/cm^3(cc)->cubic meters", "cubic meters->cc"};
    int pairs = 0;
    for (int i = 0; i < all.size(); ++i) {
        if (all[i].convert == "NA" || alone.contains(all[i].name))
            continue;
        // A row that should start a pair but is last fails at once, before any read past the end.
        ASSERT_LT(i + 1, all.size());
        const Conversion &a = all[i], &b = all[i + 1];
        EXPECT_EQ(a.convert.mid(1), b.convert.mid(1)) << a.name.toStdString() << " / " << b.name.toStdString();
        // Partners share the operand text and differ in the operator, so each row is the other's
        // inverse.
        EXPECT_NE(a.convert.left(1), b.convert.left(1)) << a.name.toStdString();
        ++pairs;
        // The partner has been checked and is skipped.
        ++i;
    }
    EXPECT_EQ(pairs, 160);
}

TEST(ConvertData, EveryFactorAgreesWithUnits)
{
    const QString units = QStandardPaths::findExecutable("units");
    if (units.isEmpty())
        GTEST_SKIP() << "units(1) is not installed (Debian package 'units'); factors not cross-checked";

    struct Query {
        Conversion c;
        QString from, to;
    };
    QList<Query> queries;
    for (const Conversion &c : conversions(convertText())) {
        if (c.convert == "NA")
            continue;
        const int arrow = c.name.indexOf("->");
        // "joule/sec(J/s)-->kW" splits into "joule/sec(J/s)-" and "kW".
        const QString from = c.name.left(arrow), to = c.name.mid(arrow + 2);
        const auto &names = unitNames().value(c.category);
        ASSERT_TRUE(names.contains(from)) << c.category.toStdString() << ": " << from.toStdString();
        ASSERT_TRUE(names.contains(to)) << c.category.toStdString() << ": " << to.toStdString();
        queries.append({c, names.value(from), names.value(to)});
    }
    // 348 rows less the 16 NA rows.
    ASSERT_EQ(queries.size(), 332);

    // All queries go to one units process as two lines each, "from" then "to". With -t each answer
    // is one line, so output line i belongs to query i.
    QByteArray input;
    for (const Query &q : queries)
        input += q.from.toUtf8() + '\n' + q.to.toUtf8() + '\n';
    QProcess p;
    // -q drops the prompts and -o %.15g prints enough digits for the comparisons in agrees.
    p.start(units, {"-t", "-q", "-o", "%.15g"});
    ASSERT_TRUE(p.waitForStarted());
    p.write(input);
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(60000));
    const QStringList out = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(out.size(), queries.size()) << p.readAllStandardOutput().toStdString();

    for (int i = 0; i < queries.size(); ++i) {
        const Query &q = queries[i];
        bool ok = false, refOk = false;
        const double mine = applyToOne(q.c.convert, &ok);
        const double ref = out[i].trimmed().toDouble(&refOk);
        ASSERT_TRUE(ok) << "cannot read " << q.c.convert.toStdString();
        ASSERT_TRUE(refOk) << q.from.toStdString() << " -> " << q.to.toStdString() << ": " << out[i].toStdString();
        const double coarse = coarseTolerance(q.c.name);
        // Rows kept coarse are judged by the ratio to the reference, not by the digits written.
        if (coarse > 0)
            EXPECT_NEAR(mine / ref, 1.0, coarse) << q.c.name.toStdString() << " units says " << ref;
        else
            EXPECT_TRUE(agrees(q.c.convert, mine, ref))
            << q.c.category.toStdString() << " " << q.c.name.toStdString() << " " << q.c.convert.toStdString()
            << " units says " << ref;
    }
}

TEST(PhysicalData, LayoutAndCharacters)
{
    const QString t = physicalText();
    // 257 separators lie between the 258 categories. The 4, 3 and 1 irregular ones are counted
    // first, and every other one must be the plain "</Category>\r\r<Category".
    expectCommonLayout(t, "PhysicalData", 1302);
    EXPECT_TRUE(t.endsWith("</Category>\r\r</PhysicalData>"));
    EXPECT_FALSE(t.contains('&'));
    EXPECT_EQ(t.count("\r\r \r<Category"), 4);
    EXPECT_EQ(t.count("\r\r <Category"), 3);
    EXPECT_EQ(t.count("</Category>\r\r ////\r<Category"), 1);
    EXPECT_EQ(t.count("</Category>\r\r<Category"), 257 - 4 - 3 - 1);
    // 2 + 2 + 2 make the whole non-ASCII count of 6, so no other non-ASCII character may appear.
    EXPECT_EQ(countOf(t, QChar(0x00D7)), 2);
    EXPECT_EQ(countOf(t, QChar(0x2212)), 2);
    EXPECT_EQ(countOf(t, QChar(0x00B0)), 2);
    int nonAscii = 0;
    for (QChar c : t)
        nonAscii += c.unicode() > 127;
    EXPECT_EQ(nonAscii, 6);
}

TEST(PhysicalData, Records)
{
    const QString t = physicalText();
    const QList<Record> r = records(t);
    ASSERT_EQ(r.size(), 258);
    // The tag counts must equal the record count.
    EXPECT_EQ(t.count("<Key>"), 258);
    EXPECT_EQ(t.count("<Value>"), 258);
    // Counts of keys with leading blanks, trailing blanks and doubled blanks, and of the two
    // dates. 135 + 123 = 258, so every record carries one of the two dates.
    int lead = 0, trail = 0, doubled = 0, early = 0, late = 0;
    for (int i = 0; i < r.size(); ++i) {
        const Record &x = r[i];
        EXPECT_FALSE(x.key.isEmpty() || x.value.trimmed().isEmpty()) << i;
        EXPECT_FALSE(x.key.contains(':') || x.key.contains(';')) << i;
        lead += x.key.startsWith(' ');
        trail += x.key.endsWith(' ');
        doubled += x.key.contains("  ");
        early += x.date == "2/07/10";
        late += x.date == "7/15/09";
        // Records 96, 98 and 110 hold one line break, record 100 holds two, and all others hold
        // none.
        EXPECT_EQ(x.value.count('\n'), QList<int>({96, 98, 110}).contains(i) ? 1 : i == 100 ? 2 : 0) << i;
    }
    EXPECT_EQ(lead, 126);
    EXPECT_EQ(trail, 17);
    EXPECT_EQ(doubled, 126);
    EXPECT_EQ(early, 135);
    EXPECT_EQ(late, 123);
    EXPECT_EQ(r[0].key, " resistivity glass");
    EXPECT_EQ(r[19].key, "Moon  mass ");
    EXPECT_EQ(r[111].key, " Index refraction Vacuum    ");
    EXPECT_EQ(r[192].key, " Element 101 Md Mendelevium\")");
    EXPECT_EQ(r[193].key, " Element 102 No Nobelium ");
    EXPECT_EQ(r[243].key, QString::fromUtf8("Energy/Content Methane (1.013bar, 15\u00b0C)"));
    // Records 128 and 178 are the same record twice, key and value alike.
    EXPECT_EQ(r[128].key, r[178].key);
    EXPECT_EQ(r[128].value, r[178].value);
    EXPECT_EQ(r[128].value, "Cerium: Symbol =  Ce  Atomic Number = 58 Atomic Weight = 140.116");
    EXPECT_EQ(r[100].value.split('\n').size(), 3);
}

namespace {

struct RefElement {
    int z;
    QString symbol, name, weight;
};

QHash<QString, RefElement> referenceElements()
{
    // Columns are number, symbol, name and weight, keyed by symbol. Blank lines and lines starting
    // with '#' are skipped.
    QHash<QString, RefElement> m;
    QFile f(QStringLiteral(VELARNIX_SOURCE_DIR "/tests/installer/reference_atomic_weights.tsv"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QStringList c = line.split('\t');
        m.insert(c[1], {c[0].toInt(), c[1], c[2], c[3]});
    }
    return m;
}

} // namespace

// Every element's symbol, atomic number and weight against the 2013 table,
// with the revisions the IUPAC commission made since then (2015-2021),
// each of which must still match the old value in the table.
TEST(PhysicalData, ElementsAgreeWithReferenceTable)
{
    const QHash<QString, RefElement> ref = referenceElements();
    // One reference entry per element record checked below.
    ASSERT_EQ(ref.size(), 103);
    struct Revision {
        const char *symbol, *before, *now;
    };
    static const Revision revised[] = {
        {"Yb", "173.054", "173.045"},         {"Ar", "39.948", "39.95"},          {"Al", "26.9815385", "26.9815384"},
        {"F", "18.998403163", "18.998403162"}, {"Ho", "164.93033", "164.930328"}, {"Mn", "54.938044", "54.938043"},
        {"Rh", "102.90550", "102.90549"},     {"Sc", "44.955908", "44.955907"},   {"Tb", "158.92535", "158.925354"},
        {"Tm", "168.93422", "168.934218"},    {"Y", "88.90584", "88.905838"},     {"Hf", "178.49", "178.486"},
        {"Zr", "91.224", "91.222"},           {"Gd", "157.25", "157.249"},        {"Lu", "174.9668", "174.96669"},
        {"Au", "196.966569", "196.96655"}, // kept as it has always been in the data
    };
    // Revisions are looked up by symbol.
    QHash<QString, Revision> rev;
    for (const Revision &r : revised)
        rev.insert(r.symbol, r);

    static const QRegularExpression re(
        R"(^(\w+): Symbol = +([A-Z][a-z]?) +Atomic Number = (\d+) Atomic Weight = (\(\d+\)|\d+\.?\d*)$)");
    const QList<Record> r = records(physicalText());
    ASSERT_EQ(r.size(), 258);
    QSet<int> numbers;
    // Records 128 to 230 are the 103 element records; the indexes depend on the record order.
    for (int i = 128; i <= 230; ++i) {
        const auto m = re.match(r[i].value);
        ASSERT_TRUE(m.hasMatch()) << i << ": " << r[i].value.toStdString();
        const QString name = m.captured(1), sym = m.captured(2), weight = m.captured(4);
        const int z = m.captured(3).toInt();
        numbers.insert(z);
        ASSERT_TRUE(ref.contains(sym)) << sym.toStdString();
        const RefElement &e = ref[sym];
        EXPECT_EQ(z, e.z) << sym.toStdString();
        // The reference's British spellings are mapped to the US spellings the data uses.
        const QString refName = e.name == "Aluminium" ? "Aluminum" : e.name == "Caesium" ? "Cesium" : e.name;
        EXPECT_EQ(name, refName) << i;
        // The key names the element by name (or, for lithium, by symbol).
        EXPECT_TRUE(r[i].key.contains(name) || r[i].key.endsWith(" " + sym)) << i;
        // The parenthesised mass number must equal the reference weight rounded to an integer.
        if (weight.startsWith('(')) {
            // No standard atomic weight: the mass number of the longest-lived isotope.
            EXPECT_EQ(weight.mid(1, weight.size() - 2).toInt(), qRound(e.weight.toDouble())) << sym.toStdString();
        } else if (rev.contains(sym)) {
            // For a revised element, the reference must still hold the old weight and the data the
            // new one, so both tables are pinned.
            EXPECT_EQ(e.weight, QLatin1String(rev[sym].before)) << sym.toStdString();
            EXPECT_EQ(weight, QLatin1String(rev[sym].now)) << sym.toStdString();
        } else {
            // Other weights are compared as numbers, so "140.116" and "140.1160" agree.
            EXPECT_EQ(weight.toDouble(), e.weight.toDouble()) << sym.toStdString() << " " << weight.toStdString();
        }
    }
    // 103 records, 102 elements (cerium twice), every Z from 1 to 102 but one.
    EXPECT_EQ(numbers.size(), 102);
}

// Values whose exact text the program's examples and users rely on.
TEST(PhysicalData, GivenValuesKeepTheirText)
{
    // Records are addressed by position, so inserting or removing one shifts every index here and
    // in the tests above.
    const QList<Record> r = records(physicalText());
    ASSERT_EQ(r.size(), 258);
    const struct {
        int record;
        const char *value;
    } cases[] = {
        {0, "rho[glass]= ~5e12 ohm*m"},
        {5, "K[water]= 80"},
        {15, "1 atm = 1.013e5 N/m^2 (Pa)"},
        {16, "Moon orbital radius = 384.4e6 m"},
        {18, "Moon diameter = 3476e3 m"},
        {19, "Moon mass = 7.35e22 kg"},
        {47, "density of Glass = 2400-2800 kg/m^3"},
        {50, "specific heat of water = 1 cal/gm*C or 4186 J/kg*C"},
        {68, "Thermal Conductivity Aluminum= 4.9e-2 kcal/s*m*C or 200 J/C*m*s"},
        {80, "Speed of sound at 20 degrees Celsius =343 m/s"},
        {81, "Planck constant h=6.6260755e-34 J*s or 4.13566733×10−15 eV*s"},
        {82, "Boltzmann constant k=1.380658e-23 J/K or 8.617 343×10−5 eV/K"},
        {86, "Speed of light c=2.99792458e8 m/s"},
        {96, "Free electron gyromagnetic ratio gamma[e] = 2 pi g[e] mu[B] / h = 1.7608592e11 1/sT\ngamma[e]/(2 pi) = 28.024944 GHz/T"},
        {98, "Proton gyromagnetic ratio  gamma[p]=2.67515255e8 1/s T\ngamma[p] / (2 pi) = 42.576375 MHz/T"},
        {100, "Proton-electron ratios m[p]/m[e] = 1836.152701\nmu[e]/mu[p] = 658.2106881\ngamma[e]/gamma[p] = 658.2275841 (protons in water"},
        {110, "Compton wavelength of the electron \nlambda[C] = h / (m[e] c)=2.42631e-12 m"},
        {111, " Index refraction Vacuum     = 1.00000"},
        {127, "Index refraction Diamond =     2.417"},
        {128, "Cerium: Symbol =  Ce  Atomic Number = 58 Atomic Weight = 140.116"},
        {155, "Gold: Symbol =  Au  Atomic Number = 79 Atomic Weight = 196.96655"},
        {178, "Cerium: Symbol =  Ce  Atomic Number = 58 Atomic Weight = 140.116"},
        {191, "Fermium: Symbol = Fm Atomic Number = 100 Atomic Weight = (257)"},
        {231, "Cobalt Isotope: 60     decay m0de =beta, gamma half-life = 5.26 y"},
        {242, "Hydrogen Isotope: 3 (Tritium) decay m0de =beta half-life = 12.3 y"},
        {243, "Energy Content(Methane (1.013bar, 15°C)): 55.6 MJ/kg or 0.0378 MJ/L"},
        {257, "Energy Content(wood): ~17 MJ/kg"},
    };
    // fromUtf8 is used because some expected texts hold the multiplication sign, the minus sign
    // and the degree sign.
    for (const auto &c : cases)
        EXPECT_EQ(r[c.record].value, QString::fromUtf8(c.value)) << "record " << c.record;
}

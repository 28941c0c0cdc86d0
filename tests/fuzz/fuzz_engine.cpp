// libFuzzer entry for the platform's text and script code.
//
// Every input runs through each check in kChecks, as UTF-8 text. A check calls
// abort() when an invariant breaks; the sanitizers catch the rest. To fuzz
// more code with the same corpus, write a check and add it to kChecks (and its
// sources to VELARNIX_FUZZ_SOURCES in CMakeLists.txt).
#include "fuzz_check.h"
#include "platform/scriptengine.h"
#include "platform/text.h"
#include "query/runner.h"
#include "query/textprep.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

using velarnix_fuzz::require;

// Counts the events of one run; a run raises exactly one.
class Probe : public vx::ScriptEngine
{
public:
    int prints = 0, compileErrors = 0, runtimeErrors = 0;
    QString printed;
    void Event_Print(const QString &msg) override
    {
        ++prints;
        printed = msg;
    }
    void Event_CompilerError(int line, int errorNumber, const QString &errorMsg) override
    {
        ++compileErrors;
        require(line >= 1, "compile error line counts from 1");
        require(errorMsg == ErrorMessage(errorNumber), "compile error message matches its number");
        require(errorMsg != QLatin1String("unknown error"), "engine reports only numbers it has a message for");
    }
    void Event_RuntimeError(int, const QString &) override { ++runtimeErrors; }

    void runOnce(const vx::SplicedText &source)
    {
        Reset();
        Source = source;
        Run();
        require(prints + compileErrors + runtimeErrors == 1, "one event per run");
    }
};

// The input as the expression of the runner's script, in both print forms.
void checkEngineExpression(const QString &text)
{
    const QString eol = vx::EndOfLine();
    const QString head = "Dim x As double" + eol + "x = " + text + eol;
    Probe normal;
    normal.runOnce(head + "print Str(x)");
    Probe scientific;
    scientific.runOnce(head + "print Format(x,\"0.0#############e+##\")");
    require(normal.prints == scientific.prints, "both print forms accept the same expressions");
    if (normal.prints) {
        require(!normal.printed.isEmpty(), "Str prints something");
        // The printed number reads back as (nearly) the same value.
        const double a = vx::Val(normal.printed), b = vx::Val(scientific.printed);
        if (std::isfinite(a) && std::isfinite(b))
            require(std::fabs(a - b) <= 1e-6 * std::fmax(std::fabs(a), std::fabs(b)) + 1e-300,
                    "Str and Format print the same value");
    }
}

// The input as a whole script.
void checkEngineSource(const QString &text)
{
    Probe p;
    p.runOnce(text);
}

// The text and number functions on the input.
void checkTextFunctions(const QString &text)
{
    const double v = vx::Val(text);
    const QString s = vx::Str(v);
    if (std::isfinite(v) && v != 0) {
        const double back = vx::Val(s);
        require(std::fabs(back - v) <= 1e-6 * std::fabs(v) + 1e-300, "Val(Str(v)) keeps 7 digits");
    }
    vx::Format(v, text.left(64));
    vx::Format(v, "0.0#############e+##");
    const double r = vx::Round(v);
    if (std::fabs(r) < 9e18) {
        vx::Hex(std::int64_t(r));
        vx::Oct(std::int64_t(r));
        vx::Bin(std::int64_t(r));
    }
    const QString sep = text.left(1);
    const int n = vx::CountFields(text, sep);
    require(n >= 1, "every text has a field");
    vx::NthField(text, sep, n);
    vx::InStr(2, text, text.mid(1, 2));
    vx::ReplaceAll(text, sep, "xy");
    vx::Trim(text);
    vx::ReplaceLineEndings(text, "\n");
}

// The input prepared as a dropped or typed calculation, in every setting,
// then evaluated: the road every number takes.
void checkPreparation(const QString &text)
{
    for (bool purge : {false, true}) {
        const vx::textprep::Cleaned c = vx::textprep::cleanText(text, purge);
        require(!c.text.contains(' ') && !c.text.contains(','), "cleaning removes blanks and commas");
        for (bool degrees : {false, true})
            for (bool log10 : {false, true}) {
                // The runner hands the engine the rewrite spliced; read written
                // out, it must say the same.
                const vx::SplicedText source =
                    vx::query::runnerSource(vx::textprep::calcRewrite(c.text, degrees, log10), false, QString());
                Probe spliced;
                spliced.runOnce(source);
                Probe flat;
                flat.runOnce(source.toString());
                require(spliced.prints == flat.prints && spliced.printed == flat.printed
                            && spliced.compileErrors == flat.compileErrors,
                        "a spliced script reads as the script written out");
            }
    }
    vx::textprep::smartParse(text);
    vx::textprep::leadingNumber(vx::textprep::cleanText(text, true));
}

// The input as a formula and its values, each value made long: prepared once
// and spliced in wherever it stands, it must read as prepared written out.
void checkLongValues(const QString &text)
{
    using namespace vx::textprep;
    const FormulaField f = splitFormula(text);
    const auto longer = [](QString v) {
        while (!v.isEmpty() && v.size() < 2 * SplicedValueLength)
            v += v;
        return v;
    };
    const bool two = f.values.contains(u';');
    const QString values = two ? longer(vx::NthField(f.values, ";", 1)) + ";" + longer(vx::NthField(f.values, ";", 2))
                               : longer(f.values);
    const Substitution sub = substitute(f.formula, values);
    const QString flat = sub.writtenOut();
    require(flat == substituteValues(f.formula, values) && flat.size() == substitutedSize(f.formula, values),
            "a substitution writes out as the values put in");
    for (bool purge : {false, true})
        for (bool degrees : {false, true})
            for (bool log10 : {false, true}) {
                const std::optional<Prepared> p = prepareSpliced(sub, purge, degrees, log10);
                if (!p)
                    continue;
                const Cleaned c = cleanText(flat, purge);
                require(p->unprettified == c.unprettified && p->unprettifiedText == c.unprettifiedText,
                        "a spliced value is cleaned as written out");
                require(p->expression.toString() == calcRewrite(c.text, degrees, log10).toString(),
                        "a spliced value is prepared as written out");
            }
}

using Check = void (*)(const QString &);
const Check kChecks[] = {
    checkEngineExpression,
    checkEngineSource,
    checkTextFunctions,
    checkPreparation,
    checkLongValues,
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const Check check : kChecks)
        check(text);
    return 0;
}

#pragma once
// The program's own script engine. It runs one kind of script only, the three
// lines that the expression runner builds:
//
//     Dim x As Double
//     x = <expression>
//     print Str(x)            or   print Format(x, "<mask>")
//
// (keywords and names in any letter case, blanks and tabs between tokens).
// The expression holds numbers (digits, optional fraction, optional exponent),
// + - * / ^, unary minus and plus, parentheses and the functions sin, cos, tan,
// asin, acos, atan, exp, log (natural) and sqrt. Nothing but arithmetic is
// ever executed.
//
// Precedence, highest first: ^ (left to right, 2^3^2 is 64; its right operand
// may carry its own sign, 2^-1 is 0.5), unary minus/plus (-2^2 is -4), * and /,
// + and -. Arithmetic is IEEE double: 1/0 prints "INF", sqrt(-1) "NAN"; none
// of that is an error.
//
// Compilation reads the text once, left to right, in time linear in its
// length, and evaluates as it goes; a fault raises Event_CompilerError and
// nothing is printed. Nesting (parentheses, function arguments, chains of
// signs) deeper than MaxDepth and number literals longer than MaxNumberLength
// are compile errors, so no input can exhaust the stack or stall the engine.
#include "platform/splicedtext.h"

#include <QString>

namespace vx {

class ScriptEngine
{
public:
    // Compile error numbers that this engine reports.
    enum ErrorNumber {
        SyntaxError = 1,          // anything outside the three-line form
        StackOverflow = 5,        // nesting deeper than MaxDepth
        TooManyParameters = 6,    // sin(1, 2)
        NotEnoughParameters = 7,  // sin() or sin without parentheses
        UndefinedIdentifier = 11, // a name that is not one of the functions
    };
    static constexpr int MaxDepth = 256;
    static constexpr int MaxNumberLength = 1000;

    ScriptEngine() = default;
    virtual ~ScriptEngine() = default;
    ScriptEngine(const ScriptEngine &) = delete;
    ScriptEngine &operator=(const ScriptEngine &) = delete;

    // The script's text; lines end with CR LF, CR or LF. Kept spliced, so a
    // script with a long, repetitive expression is never written out.
    SplicedText Source;

    // Forgets a compiled program; the next Run compiles Source afresh.
    void Reset();
    // Compiles Source without running it; a fault raises Event_CompilerError.
    // True when it compiled.
    bool Precompile();
    // Compiles Source (unless Precompile already did so for the same text) and
    // runs it: Event_Print with the printed text, or one error event.
    void Run();

    // The message of a compile error number ("unknown error" for numbers
    // without one), also passed as the message of Event_CompilerError.
    static QString ErrorMessage(int errorNumber);

    // Events, raised synchronously inside Run and Precompile. Line numbers
    // count from 1.
    virtual void Event_Print(const QString &msg);
    virtual void Event_CompilerError(int line, int errorNumber, const QString &errorMsg);
    // A failure while running. IEEE arithmetic never fails, so with the
    // accepted grammar this is raised only when the run itself cannot complete
    // (memory exhausted while printing).
    virtual void Event_RuntimeError(int line, const QString &error);

private:
    struct Program {
        SplicedText source;
        double x = 0;
        bool useFormat = false;
        QString mask;
        int printLine = 3;
    };
    bool compile();

    bool compiled_ = false;
    Program program_;
};

} // namespace vx

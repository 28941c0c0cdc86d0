// The script engine: the line parser that evaluates the expression as it
// reads it, the check of the three-line form, the error texts and the run.
#include "platform/scriptengine.h"

#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <vector>

namespace vx {

namespace {

// The first fault of a compilation: its line, counting from 1, and its error number. A number of 0
// means none has been recorded yet.
struct Fault {
    int line = 0;
    int number = 0;
};

enum class Tok { End, Number, Name, String, Punct, Bad };

// One token. Only the fields that belong to its kind are set. text views either the current piece
// or name_, so it holds only until the next name is read.
struct Token {
    Tok kind = Tok::End;
    char punct = 0;     // + - * / ^ ( ) , =
    double number = 0;
    QStringView text;   // a name's letters
    QString string;     // a string literal's contents
};

// Only ASCII letters and the underscore, so "_a" is a name, while "é" ends in a SyntaxError from
// advance.
bool isLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_'; }
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

using Fn = double (*)(double);

// Looks up one of nine functions, ignoring letter case, so "SQRT" finds sqrt. Any other name, x
// included, gives nullptr, which primary reports as UndefinedIdentifier.
Fn function(QStringView name)
{
    static const struct {
        const char16_t *name;
        Fn fn;
    } table[] = {
        {u"sin", [](double a) { return std::sin(a); }},   {u"cos", [](double a) { return std::cos(a); }},
        {u"tan", [](double a) { return std::tan(a); }},   {u"asin", [](double a) { return std::asin(a); }},
        {u"acos", [](double a) { return std::acos(a); }}, {u"atan", [](double a) { return std::atan(a); }},
        {u"exp", [](double a) { return std::exp(a); }},   {u"log", [](double a) { return std::log(a); }},
        {u"sqrt", [](double a) { return std::sqrt(a); }},
    };
    for (const auto &f : table)
        if (name.compare(QStringView(f.name), Qt::CaseInsensitive) == 0)
            return f.fn;
    return nullptr;
}

// Where a line of the script lies in its pieces: from offset `firstAt` of
// piece `first` to just before offset `lastEnd` of piece `last`.
struct LineSpan {
    qsizetype first = 0;
    qsizetype firstAt = 0;
    qsizetype last = 0;
    qsizetype lastEnd = 0;
};

// What may continue a number literal right after its last character.
bool continuesNumber(int c) { return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E'; }

// Reads one line of the script, token by token, and evaluates the expression
// on it while parsing. Every routine returns false once a fault is recorded,
// and the caller stops at once.
class LineParser
{
public:
    // Starts at offset firstAt of piece first. step(0) carries the position into the next piece
    // when that offset is already at a piece's end, as it is after a break that closed a piece.
    // advance() then reads the first token, so cur() is valid at once, and a fault in that token
    // is already recorded.
    LineParser(const SplicedText &text, const LineSpan &span, int lineNo, Fault &fault)
        : text_(text), k_(span.first), last_(span.last), lastEnd_(span.lastEnd), lineNo_(lineNo), fault_(fault)
    {
        s_ = clipped(k_);
        pos_ = span.firstAt;
        step(0);
        advance();
    }

    const Token &cur() const { return tok_; }
    // Keeps only the first fault; later calls leave it as it is. It always returns false, so a
    // routine can end with return fail(...).
    bool fail(int number)
    {
        if (fault_.number == 0)
            fault_ = {lineNo_, number};
        return false;
    }
    bool isPunct(char c) const { return tok_.kind == Tok::Punct && tok_.punct == c; }
    bool isName(const char16_t *word) const
    {
        return tok_.kind == Tok::Name && tok_.text.compare(QStringView(word), Qt::CaseInsensitive) == 0;
    }
    bool expectPunct(char c)
    {
        if (!isPunct(c))
            return fail(ScriptEngine::SyntaxError);
        return advance();
    }
    bool expectName(const char16_t *word)
    {
        if (!isName(word))
            return fail(ScriptEngine::SyntaxError);
        return advance();
    }
    // The variable x; another name is undefined, anything else a syntax fault.
    bool expectX()
    {
        // "y = 1" is UndefinedIdentifier, while "1 = 1" falls through to expectName and is a
        // SyntaxError.
        if (tok_.kind == Tok::Name && !isName(u"x"))
            return fail(ScriptEngine::UndefinedIdentifier);
        return expectName(u"x");
    }
    // Anything left on the line after the accepted form is a SyntaxError.
    bool expectEnd() { return tok_.kind == Tok::End || fail(ScriptEngine::SyntaxError); }

    bool advance();
    bool expression(double &v);

private:
    bool number();
    void name();
    bool string();
    bool term(double &v);
    bool unary(double &v);
    bool power(double &v);
    bool powerOperand(double &v);
    bool primary(double &v);
    // Each successful call must be paired with a Depth guard, which takes the level back off on
    // return. At the 257th level it reports StackOverflow, and the parser stops there.
    bool enter()
    {
        if (++depth_ > ScriptEngine::MaxDepth)
            return fail(ScriptEngine::StackOverflow);
        return true;
    }

    // Piece k as far as it belongs to the line.
    QStringView clipped(qsizetype k) const
    {
        // The last piece is cut at lastEnd_, so the line break and everything after it never reach
        // the tokenizer.
        const QStringView p = text_.piece(k);
        return k == last_ ? p.left(lastEnd_) : p;
    }
    // The character `ahead` places on, or -1 beyond the line's end.
    int at(qsizetype ahead) const
    {
        // Looks across the following pieces, up to last_. For example, with a piece of 5, pos_ 3
        // and ahead 4, rest is 2: the third character of the next piece, or of a later one when
        // the next is shorter.
        if (pos_ + ahead < s_.size())
            return s_[pos_ + ahead].unicode();
        qsizetype rest = ahead - (s_.size() - pos_);
        for (qsizetype k = k_ + 1; k <= last_; ++k) {
            const QStringView p = clipped(k);
            if (rest < p.size())
                return p[rest].unicode();
            rest -= p.size();
        }
        return -1;
    }
    // Whether the character `ahead` places on is a digit.
    bool digitAt(qsizetype ahead) const
    {
        const int c = at(ahead);
        return c >= 0 && isDigit(char16_t(c));
    }
    // Moves on by n characters, into the following pieces where this one ends.
    void step(qsizetype n)
    {
        // The while also skips empty pieces. On the last piece pos_ may come to rest at its size,
        // which at() then reads as -1, the end of the line.
        pos_ += n;
        while (pos_ >= s_.size() && k_ < last_) {
            pos_ -= s_.size();
            s_ = clipped(++k_);
        }
    }

    const SplicedText &text_;
    qsizetype k_;
    const qsizetype last_;
    const qsizetype lastEnd_;
    QStringView s_; // the current piece
    qsizetype pos_ = 0;
    int lineNo_;
    Fault &fault_;
    Token tok_;
    int depth_ = 0;
    // Gives tok_.text storage of its own when the name cannot be a view into a single piece.
    QString name_; // a name that runs over from one piece into the next
    // The last long number literal read, and its value.
    char16_t lastLong_[ScriptEngine::MaxNumberLength];
    qsizetype lastLongSize_ = 0;
    double lastLongValue_ = 0;

    struct Depth {
        explicit Depth(int &d) : d_(d) {}
        ~Depth() { --d_; }
        int &d_;
    };
};

bool LineParser::advance()
{
    // Only blanks and tabs are skipped; any other white space reaches the switch and is a
    // SyntaxError.
    for (int c = at(0); c == ' ' || c == '\t'; c = at(0))
        step(1);
    tok_ = Token{};
    const int c = at(0);
    if (c < 0)
        return true;
    // ".5" is a number; a lone "." goes on to the switch and is a SyntaxError.
    if (isDigit(char16_t(c)) || (c == '.' && digitAt(1)))
        return number();
    if (isLetter(char16_t(c))) {
        name();
        return true;
    }
    if (c == '"')
        return string();
    switch (c) {
    case u'+': case u'-': case u'*': case u'/': case u'^': case u'(': case u')': case u',': case u'=':
        step(1);
        tok_.kind = Tok::Punct;
        tok_.punct = char(c);
        return true;
    default:
        return fail(ScriptEngine::SyntaxError);
    }
}

bool LineParser::number()
{
    tok_.kind = Tok::Number;
    // Rewritten expressions repeat the same long literal (PI, a factorial)
    // many times over: the last long one is read only once.
    const QStringView known(lastLong_, lastLongSize_);
    // The shortcut compares only within the current piece; a literal that crosses into the next
    // piece takes the full read. The continuesNumber test stops a cached literal from matching the
    // start of a longer one, such as the same digits followed by "7".
    if (lastLongSize_ > 0 && s_.size() - pos_ >= lastLongSize_ && s_.mid(pos_, lastLongSize_) == known
        && !continuesNumber(at(lastLongSize_))) {
        step(lastLongSize_);
        tok_.number = lastLongValue_;
        return true;
    }

    // take() stores only the first MaxNumberLength characters but keeps counting. A longer literal
    // is therefore read to its end in linear time and then refused as a SyntaxError.
    char digits[ScriptEngine::MaxNumberLength];
    qsizetype length = 0;
    const auto take = [&] {
        if (length < ScriptEngine::MaxNumberLength)
            digits[length] = char(at(0));
        ++length;
        step(1);
    };
    while (digitAt(0))
        take();
    if (at(0) == '.') {
        take();
        while (digitAt(0))
            take();
    }
    // An "e" is an exponent only with digits after it; "2exp(1)" is a number
    // followed by a name, which the grammar then refuses.
    if (at(0) == 'e' || at(0) == 'E') {
        // "1e+5": sign is 1, digitAt(2) holds, the loop takes 'e' and '+', then the digits. "2e"
        // or "2e+" leaves the 'e' unread, and it then starts a name.
        const qsizetype sign = (at(1) == '+' || at(1) == '-') ? 1 : 0;
        if (digitAt(1 + sign)) {
            for (qsizetype i = 0; i <= sign; ++i)
                take();
            while (digitAt(0))
                take();
        }
    }
    if (length > ScriptEngine::MaxNumberLength)
        return fail(ScriptEngine::SyntaxError);
    // Converts only the characters collected here, which are at most MaxNumberLength, since longer
    // literals were refused above.
    tok_.number = ParseDecimal(digits, std::size_t(length));
    // Only literals of 20 characters or more replace the cached one, so short numbers between
    // repeats of a long one do not evict it.
    constexpr qsizetype longLiteral = 20;
    if (length >= longLiteral) {
        std::copy(digits, digits + length, lastLong_);
        lastLongSize_ = length;
        lastLongValue_ = tok_.number;
    }
    return true;
}

void LineParser::name()
{
    const auto nameChar = [](int c) { return c >= 0 && (isLetter(char16_t(c)) || isDigit(char16_t(c))); };
    tok_.kind = Tok::Name;
    // When the name ends inside the current piece, the token views that piece. When it runs to the
    // piece's end and goes on in the next one, it is copied into name_ and extended character by
    // character across the pieces.
    const QStringView rest = s_.mid(pos_);
    qsizetype i = 0;
    while (i < rest.size() && nameChar(rest[i].unicode()))
        ++i;
    step(i);
    if (i < rest.size() || !nameChar(at(0))) {
        tok_.text = rest.left(i);
        return;
    }
    name_ = rest.toString();
    for (int c = at(0); nameChar(c); c = at(0)) {
        name_ += QChar(char16_t(c));
        step(1);
    }
    tok_.text = name_;
}

bool LineParser::string()
{
    // A string literal; "" inside it stands for one quote.
    step(1);
    // A string still open at the line's end is a SyntaxError. "a""b" yields a"b.
    for (;;) {
        const int c = at(0);
        if (c < 0)
            return fail(ScriptEngine::SyntaxError);
        if (c == '"') {
            if (at(1) == '"') {
                tok_.string += u'"';
                step(2);
                continue;
            }
            step(1);
            break;
        }
        tok_.string += QChar(char16_t(c));
        step(1);
    }
    tok_.kind = Tok::String;
    return true;
}

// Parentheses and function arguments come back here, so each of their levels counts once toward
// MaxDepth. term and power add no level of their own.
bool LineParser::expression(double &v)
{
    if (!enter())
        return false;
    Depth guard(depth_);
    if (!term(v))
        return false;
    while (isPunct('+') || isPunct('-')) {
        const char op = tok_.punct;
        double r = 0;
        if (!advance() || !term(r))
            return false;
        // Left to right, so 1-2-3 is (1-2)-3, which is -4.
        v = op == '+' ? v + r : v - r;
    }
    return true;
}

bool LineParser::term(double &v)
{
    if (!unary(v))
        return false;
    while (isPunct('*') || isPunct('/')) {
        const char op = tok_.punct;
        double r = 0;
        if (!advance() || !unary(r))
            return false;
        // Division by zero yields an IEEE infinity or NaN rather than a fault.
        v = op == '*' ? v * r : v / r;
    }
    return true;
}

bool LineParser::unary(double &v)
{
    // The sign applies to a whole power, so -2^2 is -(2^2), which is -4. Each further sign
    // recurses and adds a level, so a long chain of signs reaches StackOverflow.
    if (!isPunct('-') && !isPunct('+'))
        return power(v);
    if (!enter())
        return false;
    Depth guard(depth_);
    const bool negate = tok_.punct == '-';
    if (!advance() || !unary(v))
        return false;
    if (negate)
        v = -v;
    return true;
}

bool LineParser::power(double &v)
{
    if (!primary(v))
        return false;
    // The loop makes ^ left-associative: 2^3^2 is (2^3)^2, which is 64.
    while (isPunct('^')) {
        double r = 0;
        if (!advance() || !powerOperand(r))
            return false;
        v = std::pow(v, r);
    }
    return true;
}

bool LineParser::powerOperand(double &v)
{
    // A sign here binds only to the following primary. So 2^-1^2 is (2^-1)^2, which is 0.25.
    if (!isPunct('-') && !isPunct('+'))
        return primary(v);
    if (!enter())
        return false;
    Depth guard(depth_);
    const bool negate = tok_.punct == '-';
    if (!advance() || !powerOperand(v))
        return false;
    if (negate)
        v = -v;
    return true;
}

bool LineParser::primary(double &v)
{
    switch (tok_.kind) {
    case Tok::Number:
        v = tok_.number;
        return advance();
    case Tok::Punct:
        if (tok_.punct != '(')
            return fail(ScriptEngine::SyntaxError);
        if (!advance() || !expression(v))
            return false;
        return expectPunct(')');
    case Tok::Name: {
        // The name is checked before its parentheses, so "foo(1)" is UndefinedIdentifier. "sin 1"
        // and "sin()" are NotEnoughParameters, and "sin(1, 2)" is TooManyParameters.
        const Fn fn = function(tok_.text);
        if (!fn)
            return fail(ScriptEngine::UndefinedIdentifier);
        if (!advance())
            return false;
        if (!isPunct('('))
            return fail(ScriptEngine::NotEnoughParameters);
        if (!advance())
            return false;
        if (isPunct(')'))
            return fail(ScriptEngine::NotEnoughParameters);
        double a = 0;
        if (!expression(a))
            return false;
        if (isPunct(','))
            return fail(ScriptEngine::TooManyParameters);
        if (!expectPunct(')'))
            return false;
        v = fn(a);
        return true;
    }
    default:
        return fail(ScriptEngine::SyntaxError);
    }
}

// The source cut at CR LF, CR and LF. An insert is searched for line breaks
// once, however often it (or a stretch of it) stands in the text.
std::vector<LineSpan> lines(const SplicedText &source)
{
    std::vector<LineSpan> r;
    // One entry per insert: -1 not yet searched, 0 no line break, 1 has one. A piece from an
    // insert without breaks cannot end a line, so it is skipped without reading its characters.
    // This keeps a splice that repeats one insert many times linear in its number of pieces.
    std::vector<signed char> breaks(std::size_t(source.insertCount()), -1);
    LineSpan line;
    bool crBefore = false; // a CR ended the piece before: a LF next belongs to it
    const qsizetype n = source.pieceCount();
    for (qsizetype k = 0; k < n; ++k) {
        const QStringView p = source.piece(k);
        if (const int insert = source.insertOf(k); insert >= 0) {
            signed char &b = breaks[std::size_t(insert)];
            if (b < 0) {
                const QStringView whole = source.insert(insert);
                b = (whole.contains(u'\r') || whole.contains(u'\n')) ? 1 : 0;
            }
            if (!b) {
                // An empty piece leaves a pending CR pending. A non-empty piece without breaks
                // shows that no LF follows, so that CR stood alone; its line was already pushed.
                crBefore = crBefore && p.isEmpty();
                continue;
            }
        }
        for (qsizetype i = 0; i < p.size(); ++i) {
            const char16_t c = p[i].unicode();
            // An LF right after a CR that ended the previous piece belongs to that break. It only
            // moves the next line's start past itself, so CR LF split across pieces gives one
            // break, not two.
            if (crBefore) {
                crBefore = false;
                if (c == u'\n') {
                    line.first = k;
                    line.firstAt = i + 1;
                    continue;
                }
            }
            if (c != u'\r' && c != u'\n')
                continue;
            line.last = k;
            line.lastEnd = i;
            r.push_back(line);
            // A CR LF inside one piece is consumed whole. A CR at the piece's end waits to see
            // whether the next piece starts with an LF.
            if (c == u'\r' && i + 1 < p.size() && p[i + 1] == u'\n')
                ++i;
            else if (c == u'\r' && i + 1 == p.size())
                crBefore = true;
            line.first = k;
            line.firstAt = i + 1;
        }
    }
    // The text after the last break is always pushed, even when it is empty, so the result never
    // holds fewer than one span.
    line.last = n - 1;
    line.lastEnd = source.piece(n - 1).size();
    r.push_back(line);
    return r;
}

} // namespace

// Indexed by error number: 11 gives "Undefined identifier.". Numbers of 0 or less, 36 to 39 (the
// null slots) and 43 or more give "unknown error".
QString ScriptEngine::ErrorMessage(int errorNumber)
{
    static const char *const messages[] = {
        nullptr,
        "Syntax does not make sense.",
        "Type mismatch.",
        "Select Case does not support that type of expression.",
        "The compiler is not implemented (obsolete).",
        "The parser's internal stack has overflowed.",
        "Too many parameters for this function.",
        "Not enough parameters for this function call.",
        "Wrong number of parameters for this function call.",
        "Parameters are incompatible with this function.",
        "Assignment of an incompatible data type.",
        "Undefined identifier.",
        "Undefined operator.",
        "Logic operations require Boolean operands.",
        "Array bounds must be integers.",
        "Can't call a non-function.",
        "Can't get an element from something that isn't an array.",
        "Not enough subscripts for this array's dimensions.",
        "Too many subscripts for this array's dimensions.",
        "Can't assign an entire array.",
        "Can't use an entire array in an expression.",
        "Can't pass an expression as a ByRef parameter.",
        "Duplicate identifier.",
        "The backend code generator failed.",
        "Ambiguous call to overloaded method.",
        "Multiple inheritance is not allowed.",
        "Cannot create an instance of an interface.",
        "Cannot implement a class as though it were an interface.",
        "Cannot inherit from something that is not a class.",
        "This class does not fully implement the specified interface.",
        "Event handlers cannot live outside of a class.",
        "It is not legal to ignore the result of a function call.",
        "Can't use 'Self' keyword outside of a class.",
        "Can't use 'Me' keyword outside of a class.",
        "Can't return a value from a Sub.",
        "An exception object required here.",
        nullptr, nullptr, nullptr, nullptr,
        "Destructors can't have parameters.",
        "Can't use 'Super' keyword outside of a class.",
        "Can't use 'Super' keyword in a class that has no parent.",
    };
    constexpr int count = int(sizeof messages / sizeof messages[0]);
    if (errorNumber > 0 && errorNumber < count && messages[errorNumber])
        return QString::fromLatin1(messages[errorNumber]);
    return QStringLiteral("unknown error");
}

// The default events do nothing; a subclass overrides them to receive the output.
void ScriptEngine::Event_Print(const QString &) {}
void ScriptEngine::Event_CompilerError(int, int, const QString &) {}
void ScriptEngine::Event_RuntimeError(int, const QString &) {}

void ScriptEngine::Reset()
{
    compiled_ = false;
    program_ = Program{};
}

bool ScriptEngine::compile()
{
    Fault fault;
    Program p;
    // The program keeps the text it was compiled from, so Run can tell whether Source has changed
    // since.
    p.source = Source;
    const std::vector<LineSpan> text = lines(p.source);

    // The three lines, each checked in turn; the first fault ends compilation.
    const auto check = [&]() -> bool {
        {
            // Each line gets its own parser in its own scope, and all three record into the one
            // shared fault.
            LineParser l(p.source, text[0], 1, fault);
            if (!(l.expectName(u"dim") && l.expectName(u"x") && l.expectName(u"as") && l.expectName(u"double")
                  && l.expectEnd()))
                return false;
        }
        // A missing line is reported under the number it would have had.
        if (text.size() < 2)
            return fault = {2, SyntaxError}, false;
        {
            LineParser l(p.source, text[1], 2, fault);
            if (!(l.expectX() && l.expectPunct('=') && l.expression(p.x) && l.expectEnd()))
                return false;
        }
        if (text.size() < 3)
            return fault = {3, SyntaxError}, false;
        {
            LineParser l(p.source, text[2], 3, fault);
            if (!l.expectName(u"print"))
                return false;
            // isName does not consume; advance() below moves past "format". Otherwise the token
            // must be "str".
            if (l.isName(u"format")) {
                p.useFormat = true;
                if (!(l.advance() && l.expectPunct('(') && l.expectX() && l.expectPunct(',')))
                    return false;
                if (l.cur().kind != Tok::String)
                    return l.fail(SyntaxError);
                p.mask = l.cur().string;
                if (!(l.advance() && l.expectPunct(')') && l.expectEnd()))
                    return false;
            } else if (!(l.expectName(u"str") && l.expectPunct('(') && l.expectX() && l.expectPunct(')')
                         && l.expectEnd())) {
                return false;
            }
        }
        if (text.size() > 3)
            return fault = {4, SyntaxError}, false;
        return true;
    };

    if (!check()) {
        // The parsers stop on the first fault, so one is always recorded;
        // the fallback only guards against a silent refusal.
        if (fault.number == 0)
            fault = {1, SyntaxError};
        compiled_ = false;
        Event_CompilerError(fault.line, fault.number, ErrorMessage(fault.number));
        return false;
    }
    // program_ is replaced only on success; a failed compile clears only compiled_.
    program_ = std::move(p);
    compiled_ = true;
    return true;
}

bool ScriptEngine::Precompile() { return compile(); }

void ScriptEngine::Run()
{
    // Compiles again when nothing is compiled or when Source no longer equals the compiled copy,
    // so a change made after Precompile is picked up. A failed compile has already raised its
    // event.
    if (!(compiled_ && program_.source == Source) && !compile())
        return;
    QString out;
    try {
        // Only a std::exception from formatting is caught. It is reported against the print line.
        out = program_.useFormat ? Format(program_.x, program_.mask) : Str(program_.x);
    } catch (const std::exception &e) {
        Event_RuntimeError(program_.printLine, QString::fromLocal8Bit(e.what()));
        return;
    }
    Event_Print(out);
}

} // namespace vx

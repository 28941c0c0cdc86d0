#pragma once
// Room for long texts. A megabyte dropped on the target can grow to tens of
// megabytes once PI and the degree factors are written out; such a text is
// written once, into room of its final size, and that room is mapped in large
// pages where the system offers them, so touching it costs a few page faults
// instead of tens of thousands.
#include <QString>
#include <QStringView>
#include <algorithm>

namespace vx {

// Makes room in s (empty or not) for n characters.
void reserveText(QString &s, qsizetype n);

// Writes a text whose length (or a bound on it) is known beforehand, piece by
// piece, straight into room of that length: a rewrite of a long text puts
// hundreds of thousands of short pieces together.
class TextWriter {
public:
    explicit TextWriter(qsizetype size)
    {
        reserveText(text_, size);
        text_.resize(size);
        at_ = text_.data();
    }
    void put(QStringView piece)
    {
        std::copy(piece.begin(), piece.end(), at_);
        at_ += piece.size();
    }
    void put(QChar c) { *at_++ = c; }
    // The text written, which must fit in the size given.
    QString take()
    {
        Q_ASSERT(at_ <= text_.constData() + text_.size());
        text_.truncate(at_ - text_.constData());
        return std::move(text_);
    }

private:
    QString text_;
    QChar *at_ = nullptr;
};

} // namespace vx

// The spliced text's pieces: replacing stretches, writing it out, wrapping
// it, filling its marks with other spliced texts, and comparing two.
#include "platform/splicedtext.h"

#include "platform/bigtext.h"

#include <algorithm>

namespace vx {

// Copy-on-write: a text without data gets a fresh Data, and one whose Data other copies share gets
// its own copy, so changing this text leaves those copies as they were.
SplicedText::Data &SplicedText::own()
{
    if (!data_)
        data_ = std::make_shared<Data>();
    else if (data_.use_count() > 1)
        data_ = std::make_shared<Data>(*data_);
    return *data_;
}

int SplicedText::addInsert(QString insert)
{
    Data &d = own();
    d.inserts.push_back(std::move(insert));
    return int(d.inserts.size()) - 1;
}

void SplicedText::replace(qsizetype from, qsizetype to, int with)
{
    Q_ASSERT(with >= 0 && std::size_t(with) < own().inserts.size());
    // The whole insert is put in: the stretch from 0 to its size.
    replace(from, to, with, 0, data_->inserts[std::size_t(with)].size());
}

void SplicedText::replace(qsizetype from, qsizetype to, int with, qsizetype at, qsizetype length)
{
    Data &d = own();
    // Splices are kept left to right and may not overlap, which lets piece() read the base
    // stretches between neighbouring splices directly.
    Q_ASSERT(from <= to && (d.splices.empty() || d.splices.back().to <= from));
    Q_ASSERT(with >= 0 && std::size_t(with) < d.inserts.size());
    Q_ASSERT(at >= 0 && length >= 0 && at + length <= d.inserts[std::size_t(with)].size());
    d.splices.push_back({from, to, with, at, length});
    // size_ follows the written-out length: replacing [3, 5) by a 4-character stretch adds 4 - 2 =
    // 2.
    size_ += length - (to - from);
}

// Even pieces are the base stretches around the splices, odd ones the insert stretches. For base
// "abcdef" with [2, 4) replaced, the pieces are "ab", the insert stretch and "ef"; shift_ moves
// the splice positions past text put ahead.
QStringView SplicedText::piece(qsizetype k) const
{
    if (k % 2) {
        const Splice &s = data_->splices[std::size_t(k / 2)];
        return QStringView(data_->inserts[std::size_t(s.with)]).mid(s.at, s.length);
    }
    const qsizetype i = k / 2;
    const qsizetype n = replacements();
    const qsizetype from = i == 0 ? 0 : data_->splices[std::size_t(i - 1)].to + shift_;
    const qsizetype to = i == n ? base_.size() : data_->splices[std::size_t(i)].from + shift_;
    return QStringView(base_).mid(from, to - from);
}

QString SplicedText::toString() const
{
    if (replacements() == 0)
        return base_;
    TextWriter out(size_);
    for (qsizetype k = 0; k < pieceCount(); ++k)
        out.put(piece(k));
    return out.take();
}

SplicedText SplicedText::wrapped(QStringView before, QStringView after) const
{
    // The copy shares data_; its splice positions stay as they are, and shift_ moves them past
    // `before`.
    SplicedText t = *this;
    QString base;
    reserveText(base, before.size() + base_.size() + after.size());
    base.append(before);
    base.append(base_);
    base.append(after);
    t.base_ = std::move(base);
    t.shift_ += before.size();
    t.size_ += before.size() + after.size();
    return t;
}

bool SplicedText::mayContain(QChar c) const
{
    // Inserts are searched whole, even the parts no splice puts in, so true can be wrong but false
    // cannot.
    if (base_.contains(c))
        return true;
    if (!data_)
        return false;
    return std::any_of(data_->inserts.begin(), data_->inserts.end(),
                       [c](const QString &s) { return s.contains(c); });
}

SplicedText SplicedText::withMarksFilled(QChar first, const std::vector<SplicedText> &texts) const
{
    SplicedText out = *this;
    if (texts.empty())
        return out;
    Data &d = out.own();
    // The splices are rebuilt below, left to right: this text's own in order, with the marks
    // between them; size_ starts from the base size, and each replace() adjusts it.
    d.splices.clear();
    out.size_ = base_.size();
    // Each text's base text and inserts become inserts of the result.
    std::vector<int> baseOf, insertsOf;
    for (const SplicedText &t : texts) {
        baseOf.push_back(int(d.inserts.size()));
        d.inserts.push_back(t.base_);
        // insertsOf[i] + n is the result's number for insert n of texts[i].
        insertsOf.push_back(int(d.inserts.size()));
        if (t.data_)
            d.inserts.insert(d.inserts.end(), t.data_->inserts.begin(), t.data_->inserts.end());
    }
    const char16_t lo = first.unicode();
    const char16_t hi = char16_t(lo + texts.size() - 1);
    // The marks in base_[from, to), each replaced by its text's pieces.
    const auto fill = [&](qsizetype from, qsizetype to) {
        for (qsizetype p = from; p < to; ++p) {
            const char16_t c = base_[p].unicode();
            if (c < lo || c > hi)
                continue;
            const std::size_t i = c - lo;
            const SplicedText &t = texts[i];
            // fill walks base_ positions; replace() takes positions without the shift.
            const qsizetype at = p - shift_;
            bool marked = true; // the mark goes with the first piece put in
            for (qsizetype k = 0; k < t.pieceCount(); ++k) {
                const QStringView v = t.piece(k);
                // Empty pieces are skipped, except when the whole text is empty: its last piece,
                // still marked, replaces the mark with nothing, so the mark is removed.
                if (v.isEmpty() && !(marked && k + 1 == t.pieceCount()))
                    continue;
                // The first piece replaces the mark itself; later ones are empty replacements at
                // at + 1, so the splices stay in order.
                const qsizetype from = marked ? at : at + 1;
                if (k % 2) {
                    const Splice &s = t.data_->splices[std::size_t(k / 2)];
                    out.replace(from, at + 1, insertsOf[i] + s.with, s.at, s.length);
                } else {
                    // A base piece is a view into t.base_, so its offset is the pointer
                    // difference; an empty view gives 0 instead.
                    out.replace(from, at + 1, baseOf[i], v.isEmpty() ? 0 : v.data() - t.base_.constData(), v.size());
                }
                marked = false;
            }
        }
    };
    qsizetype done = 0;
    for (qsizetype k = 0; k < replacements(); ++k) {
        const Splice &s = data_->splices[std::size_t(k)];
        fill(done, s.from + shift_);
        out.replace(s.from, s.to, s.with, s.at, s.length);
        done = s.to + shift_;
    }
    fill(done, base_.size());
    return out;
}

bool operator==(const SplicedText &a, const SplicedText &b)
{
    if (a.size_ != b.size_)
        return false;
    // The same data, shift and base give the same pieces.
    if (a.data_ == b.data_ && a.shift_ == b.shift_ && a.base_ == b.base_)
        return true;
    // Piece by piece, each side's pieces cut where the other's end.
    qsizetype ka = 0, kb = 0, ia = 0, ib = 0;
    const qsizetype na = a.pieceCount(), nb = b.pieceCount();
    QStringView pa = a.piece(0), pb = b.piece(0);
    for (;;) {
        // Pieces used up or empty are passed over until a character remains or the last piece is
        // reached.
        while (ia == pa.size() && ka + 1 < na) {
            pa = a.piece(++ka);
            ia = 0;
        }
        while (ib == pb.size() && kb + 1 < nb) {
            pb = b.piece(++kb);
            ib = 0;
        }
        // When either side runs out, the two are equal only if both have.
        if (ia == pa.size() || ib == pb.size())
            return ia == pa.size() && ib == pb.size();
        const qsizetype n = std::min(pa.size() - ia, pb.size() - ib);
        if (pa.mid(ia, n) != pb.mid(ib, n))
            return false;
        ia += n;
        ib += n;
    }
}

} // namespace vx

#include "platform/splicedtext.h"

#include "platform/bigtext.h"

#include <algorithm>

namespace vx {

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
    Data &d = own();
    Q_ASSERT(from <= to && (d.splices.empty() || d.splices.back().to <= from));
    Q_ASSERT(with >= 0 && std::size_t(with) < d.inserts.size());
    d.splices.push_back({from, to, with});
    size_ += d.inserts[std::size_t(with)].size() - (to - from);
}

QStringView SplicedText::piece(qsizetype k) const
{
    if (k % 2)
        return data_->inserts[std::size_t(data_->splices[std::size_t(k / 2)].with)];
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
    if (base_.contains(c))
        return true;
    if (!data_)
        return false;
    return std::any_of(data_->inserts.begin(), data_->inserts.end(),
                       [c](const QString &s) { return s.contains(c); });
}

bool operator==(const SplicedText &a, const SplicedText &b)
{
    if (a.size_ != b.size_)
        return false;
    if (a.data_ == b.data_ && a.shift_ == b.shift_ && a.base_ == b.base_)
        return true;
    // Piece by piece, each side's pieces cut where the other's end.
    qsizetype ka = 0, kb = 0, ia = 0, ib = 0;
    const qsizetype na = a.pieceCount(), nb = b.pieceCount();
    QStringView pa = a.piece(0), pb = b.piece(0);
    for (;;) {
        while (ia == pa.size() && ka + 1 < na) {
            pa = a.piece(++ka);
            ia = 0;
        }
        while (ib == pb.size() && kb + 1 < nb) {
            pb = b.piece(++kb);
            ib = 0;
        }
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

#pragma once
// A text kept as a base text in which some stretches stand replaced by texts
// from a small set. A megabyte dropped on the target can hold two hundred
// thousand factorials, each written out to hundreds of digits: written out in
// full that is a hundred megabytes or more, made only to be read once by the
// script engine. Kept spliced, it costs the base text and a short record per
// replacement, and the engine reads it piece by piece.
#include <QString>
#include <QStringView>
#include <memory>
#include <vector>

namespace vx {

class SplicedText {
public:
    SplicedText() = default;
    // A text without replacements.
    SplicedText(QString text) : base_(std::move(text)) {} // NOLINT: a plain text is a spliced text

    // Makes `insert` one of the texts that replacements put in; its number.
    int addInsert(QString insert);
    // Replaces the base text's [from, to) by insert number `with`. Calls come
    // left to right and do not overlap.
    void replace(qsizetype from, qsizetype to, int with);
    // The same with the stretch [at, at + length) of the insert.
    void replace(qsizetype from, qsizetype to, int with, qsizetype at, qsizetype length);

    qsizetype size() const { return size_; }
    bool isEmpty() const { return size_ == 0; }
    // The text written out.
    QString toString() const;
    // The text with `before` put ahead of it and `after` behind it.
    SplicedText wrapped(QStringView before, QStringView after) const;
    // Whether c occurs in the text (or in a stretch replaced).
    bool mayContain(QChar c) const;
    // The text with each character `first + i` of its base text that no
    // stretch replaces standing for texts[i]. Each of those texts is kept
    // once, however many characters stand for it.
    SplicedText withMarksFilled(QChar first, const std::vector<SplicedText> &texts) const;

    // The text in pieces, left to right; pieces may be empty. Odd-numbered
    // pieces are (stretches of) inserts: insertOf gives their number, -1 for
    // a stretch of the base text.
    qsizetype pieceCount() const { return 2 * replacements() + 1; }
    QStringView piece(qsizetype k) const;
    int insertOf(qsizetype k) const { return k % 2 ? data_->splices[std::size_t(k / 2)].with : -1; }
    int insertCount() const { return data_ ? int(data_->inserts.size()) : 0; }
    // Insert number i whole.
    QStringView insert(int i) const { return data_->inserts[std::size_t(i)]; }

    friend bool operator==(const SplicedText &a, const SplicedText &b);
    friend bool operator!=(const SplicedText &a, const SplicedText &b) { return !(a == b); }

private:
    struct Splice {
        qsizetype from;
        qsizetype to;
        int with;
        qsizetype at;     // the stretch of the insert put in
        qsizetype length;
    };
    struct Data {
        std::vector<QString> inserts;
        std::vector<Splice> splices;
    };
    qsizetype replacements() const { return data_ ? qsizetype(data_->splices.size()) : 0; }
    Data &own();

    QString base_;
    // Splice positions count from this far into base_ (text put ahead).
    qsizetype shift_ = 0;
    qsizetype size_ = base_.size();
    // Shared by copies, which never change it: a copy is cheap.
    std::shared_ptr<Data> data_;
};

} // namespace vx

// libFuzzer entry for physicaldata.txt: the Search page's term index built
// from it, then searches, smart and literal, that read it anew.
#include "fuzz_window.h"
#include "physicalkeys_document.h"
#include "reference/physical_keys.h"

#include <cstddef>
#include <cstdint>

using velarnix_fuzz::require;

// Each input is written as physicaldata.txt in the sandbox. The keys read straight from its bytes
// must first equal the keys read through the document model. Then the Search page's term index is
// built from that file and searched.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    vx::Window1 &w = velarnix_fuzz::window();
    velarnix_fuzz::beginInput();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    velarnix_fuzz::writeFile(velarnix_fuzz::sandboxFile("appdata/VLXSupport", "physicaldata.txt"), bytes);
    require(velarnix_test::sameKeys(vx::readPhysicalKeys(bytes), velarnix_test::physicalKeysThroughTheDocument(bytes)),
            "the keys read as the document model reads them");

    // The term entries, the list rows and doc are emptied before TabPanel2_Open, so the count and
    // prefix checks below see only what this input produced.
    w.knum3.clear();
    w.Listbox4->DeleteAllRows();
    w.doc.reset();
    w.TabPanel2_Open();

    require(w.knum3.size() == w.Listbox4->ListCount(), "one term entry per row");
    for (int i = 0; i < w.Listbox4->ListCount(); ++i)
        require(w.knum3[i].startsWith(w.Listbox4->Cell(i, 0) + ":"), "each entry starts with its row's term");

    // Two fixed terms and the empty term, plus the first term of the index when there is one, so
    // at least one search uses a word the input itself supplied.
    QStringList terms{QStringLiteral("moon"), QStringLiteral("radius moon"), QString()};
    if (w.Listbox4->ListCount() > 0)
        terms << w.Listbox4->Cell(0, 0);
    for (bool smart : {true, false}) {
        // The two radio buttons are set as a pair, smart first and then literal. EditField1 is
        // emptied before every search so no text carries from one term to the next.
        w.RadioButton5->setValue(smart);
        w.RadioButton6->setValue(!smart);
        for (const QString &term : std::as_const(terms)) {
            w.EditField1->setText(QString());
            w.physical(term);
        }
    }
    return 0;
}

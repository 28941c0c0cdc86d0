// libFuzzer entry for VLmemory.txt: the saved formulas loaded into the list
// and written back, as at the window's opening and closing, then loaded again.
#include "fuzz_window.h"

#include <QFile>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    vx::Window1 &w = velarnix_fuzz::window();
    velarnix_fuzz::beginInput();
    const QString path = velarnix_fuzz::sandboxFile("app", "VLmemory.txt");
    velarnix_fuzz::writeFile(path, QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));

    for (int pass = 0; pass < 2; ++pass) {
        w.Listbox3->DeleteAllRows();
        w.Listbox3_Open();
        w.Listbox3_Close();
    }
    return 0;
}

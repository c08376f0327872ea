// The small-programs list over any catalogue file: input is the year text, a NUL, then
// the file.
#include "search_harness.h"

#include <cstddef>
#include <cstdint>

using namespace catalog::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const TSearchInput input = SplitSearchInput(data, size, 1);
    const std::string& year = input.Texts[0];
    const TSearchOutcome outcome =
        RunOverFile(input.FileBytes, [&](catalog::TCatalogueFile& file, TSearchOutcome& result) {
            TRecordingSink sink(result);
            catalog::ListSmallProgramsOfYear(file, year, sink);
        });
    RequireSameOutcome(outcome, ReferenceSmallPrograms(input.FileBytes, year));
    return 0;
}

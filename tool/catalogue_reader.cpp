/*
 * Opens a catalogue for reading and counts its whole records once, by integer division.
 */
#include "catalogue_reader.h"

namespace catalog::tool {

TCatalogueReader::TCatalogueReader(const std::string& file_name) {
    file_.Bind(file_name);
    file_.OpenForReading();
    records_at_opening_ = file_.Length() / static_cast<std::int64_t>(record_layout::Size);
}

} // namespace catalog::tool

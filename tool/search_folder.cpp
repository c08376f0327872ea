/*
 * Lets the searches reach a chosen catalogue by moving the process into a temporary folder that
 * holds a link to it. The constructor makes the move and the destructor undoes it. The working
 * folder is shared by the whole process, so relative paths used in between resolve in the
 * temporary folder.
 */
#include "search_folder.h"

#include "catalogue_file.h"
#include "in_out_error.h"

#include <cstdlib>
#include <system_error>

namespace catalog::tool {

namespace fs = std::filesystem;

TSearchFolder::TSearchFolder(const std::optional<std::string>& catalogue) {
    if (!catalogue)
        return;
    // Made absolute before the folder changes: a link to "old/a.dat" would otherwise be resolved
    // from inside the temporary folder.
    const fs::path target = fs::absolute(*catalogue);
    // Through the link a missing folder would read as a missing file (2), not as the
    // missing folder (3) the program reports.
    std::error_code error;
    const fs::file_status folder = fs::status(target.parent_path(), error);
    if (folder.type() == fs::file_type::not_found ||
        (!error && folder.type() != fs::file_type::directory))
        throw EInOutError(io_code::PathNotFound);
    std::string pattern = (fs::temp_directory_path() / "catalog-tool-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw fs::filesystem_error("cannot make a temporary folder", fs::path(pattern),
                                   std::error_code(errno, std::generic_category()));
    folder_ = pattern;
    try {
        fs::create_symlink(target, folder_ / CatalogueFileName);
        previous_ = fs::current_path();
        fs::current_path(folder_);
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the folder is removed
        // here; remove_all deletes the link, not the catalogue behind it.
        fs::remove_all(folder_, error);
        throw;
    }
}

TSearchFolder::~TSearchFolder() {
    if (folder_.empty())
        return;
    std::error_code ignored;
    // Leaves the folder before deleting it; errors are swallowed because a destructor must not
    // throw.
    fs::current_path(previous_, ignored);
    fs::remove_all(folder_, ignored);
}

} // namespace catalog::tool

#include "text_field.h"

#include "convert_error.h"

#include <array>
#include <cerrno>
#include <iconv.h>

namespace catalog {
namespace {

constexpr const char* CodePage = "CP1251";
constexpr std::string_view ReplacementCharacter = "\xEF\xBF\xBD";

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

class TConverter {
  public:
    TConverter(const char* to, const char* from) : handle_(::iconv_open(to, from)) {}
    ~TConverter() {
        if (Valid())
            ::iconv_close(handle_);
    }
    TConverter(const TConverter&) = delete;
    TConverter& operator=(const TConverter&) = delete;

    // iconv_open reports failure as (iconv_t)-1.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    bool Valid() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

    // The whole input converted, or nothing if any of it cannot be.
    std::optional<std::string> Convert(std::string_view input) {
        if (!Valid())
            return std::nullopt;
        std::string output(input.size() * 4 + 4, '\0');
        char* in = const_cast<char*>(input.data());
        std::size_t in_left = input.size();
        char* out = output.data();
        std::size_t out_left = output.size();
        if (::iconv(handle_, &in, &in_left, &out, &out_left) == static_cast<std::size_t>(-1))
            return std::nullopt;
        output.resize(output.size() - out_left);
        return output;
    }

  private:
    iconv_t handle_;
};

// UTF-8 for each of the 256 bytes, read once from the C library's tables.
const std::array<std::string, 256>& DecodeTable() {
    static const std::array<std::string, 256> table = [] {
        std::array<std::string, 256> result;
        TConverter converter("UTF-8", CodePage);
        for (int byte = 0; byte < 256; ++byte) {
            const char c = static_cast<char>(byte);
            auto text = converter.Convert(std::string_view(&c, 1));
            result[byte] = text && !text->empty() ? *text : std::string(ReplacementCharacter);
        }
        return result;
    }();
    return table;
}

} // namespace

std::string CutToField(std::string_view text) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsContinuationByte(text[i]))
            continue;
        if (characters == TShortText::Capacity)
            return std::string(text.substr(0, i));
        ++characters;
    }
    return std::string(text);
}

std::optional<std::string> EncodeWindows1251(std::string_view utf8) {
    TConverter converter(CodePage, "UTF-8");
    return converter.Convert(utf8);
}

std::string DecodeWindows1251(std::string_view bytes) {
    const auto& table = DecodeTable();
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const char c : bytes)
        text += table[static_cast<unsigned char>(c)];
    return text;
}

TShortText MakeTextField(std::string_view text) {
    const std::string cut = CutToField(text);
    const auto encoded = EncodeWindows1251(cut);
    if (!encoded)
        throw EConvertError("'" + std::string(text) +
                            "' contains characters that cannot be stored");
    return TShortText::FromBytes(*encoded);
}

std::optional<std::string> StoredFormOf(std::string_view text) {
    auto encoded = EncodeWindows1251(text);
    if (!encoded || encoded->size() > TShortText::Capacity)
        return std::nullopt;
    return encoded;
}

} // namespace catalog

#pragma once
// A fixed-length text field of a stored record, kept as its stored bytes so that a record read
// and written again is byte-identical.
#include <cstddef>
#include <string>
#include <string_view>

#include "base/ByteCodec.h"

namespace tembrel {

// A fixed-length text of N single-byte characters as stored: set from a shorter text it is
// blank-padded, from a longer one cut; never set, it holds NUL bytes.
template <std::size_t N>
class FixedText {
public:
    static constexpr std::size_t Width = N;
    FixedText() : bytes_(N, '\0') {}
    explicit FixedText(std::string_view text) { Set(text); }

    void Set(std::string_view text) {
        bytes_.assign(text.substr(0, N));
        bytes_.resize(N, ' ');
    }
    // The N bytes as they stand (NULs and padding included).
    const std::string& bytes() const { return bytes_; }

    void Write(ByteWriter& out) const { out.Raw(bytes_); }
    void Read(ByteReader& in) {
        std::string raw = in.Fixed(N);
        if (raw.size() == N) bytes_ = std::move(raw);
    }
    bool operator==(const FixedText&) const = default;

private:
    std::string bytes_;
};

}  // namespace tembrel

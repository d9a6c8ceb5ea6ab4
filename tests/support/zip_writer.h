/*
 * Collects entries in memory and turns them into one archive string, which can be written to disk.
 * Each entry yields a local header with its data and, in the same pass, a matching directory
 * record; the directory and the end record follow once all offsets are known. The checksum also
 * serves the PNG helper.
 */
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace test_support {

// Writes stored (uncompressed) zip archives byte by byte, so a test can make
// the hostile ones no archiver would: climbing names, links, devices, sizes
// that lie.
class ZipWriter {
public:
    struct Entry {
        std::string name;
        std::string data;
        std::uint32_t mode = 0100644;  // the Unix mode kept in the external attributes
        std::uint64_t claimedSize = ~std::uint64_t{0};  // the header's size; ~0: the real one
    };

    // Entries keep the order of the calls, and a repeated name stays as a second entry.
    ZipWriter& add(Entry e) {
        entries_.push_back(std::move(e));
        return *this;
    }
    ZipWriter& file(const std::string& name, const std::string& data) { return add({name, data}); }

    std::string bytes() const {
        std::string out, central;
        for (const Entry& e : entries_) {
            const std::uint32_t offset = static_cast<std::uint32_t>(out.size());
            const std::uint32_t crc = crc32(e.data);
            const std::uint32_t size = static_cast<std::uint32_t>(e.data.size());
            // Only the uncompressed size can lie; the compressed size stays real, so a reader
            // still finds where the data ends.
            const std::uint32_t claimed = e.claimedSize == ~std::uint64_t{0}
                                              ? size
                                              : static_cast<std::uint32_t>(e.claimedSize);
            u32(out, 0x04034b50);
            // Method 0 means stored; 0x21 is the DOS date 1980-01-01 (day 1, month 1 << 5).
            u16(out, 20), u16(out, 0), u16(out, 0), u16(out, 0), u16(out, 0x21);
            u32(out, crc), u32(out, size), u32(out, claimed);
            u16(out, static_cast<std::uint16_t>(e.name.size())), u16(out, 0);
            out += e.name;
            out += e.data;
            u32(central, 0x02014b50);
            // The high byte 3 names Unix as the host, which tells readers to look for a mode in
            // the attributes.
            u16(central, (3 << 8) | 20), u16(central, 20), u16(central, 0), u16(central, 0);
            u16(central, 0), u16(central, 0x21);
            u32(central, crc), u32(central, size), u32(central, claimed);
            u16(central, static_cast<std::uint16_t>(e.name.size()));
            u16(central, 0), u16(central, 0), u16(central, 0), u16(central, 0);
            // The mode fills the upper half: 0100644 (0x81a4) becomes 0x81a40000.
            u32(central, e.mode << 16);
            u32(central, offset);
            central += e.name;
        }
        // Taken before the directory is appended, so it points at its first record.
        const std::uint32_t cdOffset = static_cast<std::uint32_t>(out.size());
        out += central;
        u32(out, 0x06054b50);
        u16(out, 0), u16(out, 0);
        u16(out, static_cast<std::uint16_t>(entries_.size()));
        u16(out, static_cast<std::uint16_t>(entries_.size()));
        u32(out, static_cast<std::uint32_t>(central.size())), u32(out, cdOffset), u16(out, 0);
        return out;
    }

    void save(const std::string& path) const { std::ofstream(path, std::ios::binary) << bytes(); }

    // The CRC-32 zip and PNG share.
    static std::uint32_t crc32(const std::string& data) {
        std::uint32_t c = 0xffffffffu;
        for (unsigned char b : data) {
            c ^= b;
            // 0 - 1 wraps to all ones, so the polynomial is mixed in only when the low bit is set.
            for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
        }
        return ~c;
    }

private:
    static void u16(std::string& s, std::uint32_t v) {
        s += static_cast<char>(v & 0xff);
        s += static_cast<char>((v >> 8) & 0xff);
    }
    // Low half first gives little-endian order: 0x04034b50 comes out as 50 4b 03 04.
    static void u32(std::string& s, std::uint32_t v) {
        u16(s, v & 0xffff);
        u16(s, v >> 16);
    }
    std::vector<Entry> entries_;
};

}  // namespace test_support

#include "pdf_file.h"

#include <zlib.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace moravel {
namespace {

constexpr size_t kBlock = size_t(8) << 20;

} // namespace

PdfFile::PdfFile()
{
    m_out.reserve(kBlock);
    // The binary comment tells transfer tools that the file is not text.
    m_out = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
}

int PdfFile::reserve()
{
    m_offsets.push_back(0);
    return static_cast<int>(m_offsets.size());
}

void PdfFile::begin(int number)
{
    if (number < 1 || number > static_cast<int>(m_offsets.size()) || m_offsets[number - 1] != 0)
        throw std::logic_error("PDF object " + std::to_string(number) + " not reserved or written twice");
    m_offsets[number - 1] = m_written + m_out.size();
    m_out += std::to_string(number);
    m_out += " 0 obj\n";
}

void PdfFile::write(int number, std::string_view body)
{
    begin(number);
    m_out += body;
    m_out += "\nendobj\n";
    end();
}

void PdfFile::end()
{
    if (m_out.size() < kBlock)
        return;
    m_written += m_out.size();
    m_blocks.push_back(std::move(m_out));
    m_out = std::string();
    m_out.reserve(kBlock);
}

void PdfFile::writeStream(int number, std::string_view data, std::string_view entries)
{
    // The fastest level: on text and drawing operators it packs nearly as
    // tight as the default, in a third of the time.
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    m_compressed.resize(size);
    if (compress2(reinterpret_cast<Bytef *>(m_compressed.data()), &size,
                  reinterpret_cast<const Bytef *>(data.data()), static_cast<uLong>(data.size()),
                  Z_BEST_SPEED) != Z_OK)
        throw std::runtime_error("cannot compress the PDF's content");
    begin(number);
    m_out += "<< /Length ";
    m_out += std::to_string(size);
    m_out += " /Filter /FlateDecode ";
    m_out += entries;
    m_out += ">>\nstream\n";
    m_out.append(m_compressed.data(), size);
    m_out += "\nendstream\nendobj\n";
    end();
}

std::string PdfFile::finish(int catalog, int info)
{
    const size_t table = m_written + m_out.size();
    m_out += "xref\n0 " + std::to_string(m_offsets.size() + 1) + "\n0000000000 65535 f \n";
    char entry[40];
    for (size_t index = 0; index < m_offsets.size(); ++index) {
        if (m_offsets[index] == 0)
            throw std::logic_error("PDF object " + std::to_string(index + 1) + " never written");
        std::snprintf(entry, sizeof entry, "%010llu 00000 n \n",
                      static_cast<unsigned long long>(m_offsets[index]));
        m_out += entry;
    }
    m_out += "trailer\n<< /Size " + std::to_string(m_offsets.size() + 1) + " /Root " +
             std::to_string(catalog) + " 0 R /Info " + std::to_string(info) + " 0 R >>\nstartxref\n" +
             std::to_string(table) + "\n%%EOF\n";
    std::string file;
    file.reserve(m_written + m_out.size());
    for (std::string &block : m_blocks) {
        file += block;
        block = std::string();
    }
    m_blocks.clear();
    file += m_out;
    m_out = std::string();
    return file;
}

void appendNumber(std::string &out, double value)
{
    const double rounded = std::round(value * 100) / 100;
    char digits[32];
    auto [end, error] = std::to_chars(digits, digits + sizeof digits, rounded == 0 ? 0.0 : rounded,
                                      std::chars_format::fixed, 2);
    if (error != std::errc())
        throw std::runtime_error("cannot write a number of the PDF");
    while (end[-1] == '0')
        --end;
    if (end[-1] == '.')
        --end;
    out.append(digits, end);
}

std::string pdfTextString(std::u16string_view text)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string out = "<FEFF";
    for (const char16_t unit : text) {
        for (int shift = 12; shift >= 0; shift -= 4)
            out += kHex[(unit >> shift) & 0xF];
    }
    return out + '>';
}

} // namespace moravel

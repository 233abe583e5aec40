/*
 * Takes numbered PDF objects from a caller and turns them into one file in memory, on two threads.
 * The caller reserves numbers and queues bodies as jobs; the writing thread takes them in order,
 * deflates the streams, appends the bytes and notes each object's offset. The mutex guards only
 * the queue, the closing flag and the failure, because the output belongs to the writing thread
 * until it is joined. Finishing joins it first, then adds the cross-reference table from the
 * offsets and concatenates the blocks.
 */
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

// Pages waiting to be written at most: the drawing keeps no more ahead.
constexpr size_t kPending = 8;

PdfFile::PdfFile()
{
    m_out.reserve(kBlock);
    // The binary comment tells transfer tools that the file is not text.
    m_out = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    // Started in the body, not the initializer list: the output members are declared after
    // m_writer and must exist, with the file's header in place, before run() touches them.
    m_writer = std::thread([this] { run(); });
}

PdfFile::~PdfFile()
{
    stop();
}

int PdfFile::reserve()
{
    return ++m_reserved;
}

void PdfFile::write(int number, std::string body)
{
    push({number, std::move(body), {}, false});
}

void PdfFile::writeStream(int number, std::string data, std::string entries)
{
    push({number, std::move(data), std::move(entries), true});
}

void PdfFile::push(Job job)
{
    if (job.number < 1 || job.number > m_reserved)
        throw std::logic_error("PDF object " + std::to_string(job.number) + " not reserved");
    std::unique_lock lock(m_mutex);
    // Blocks the caller while eight jobs wait, which bounds the memory held by undrained pages. A
    // failure also ends the wait, since after it nobody takes jobs any more.
    m_changed.wait(lock, [this] { return m_jobs.size() < kPending || m_failure; });
    if (m_failure)
        std::rethrow_exception(m_failure);
    m_jobs.push_back(std::move(job));
    m_changed.notify_all();
}

void PdfFile::stop()
{
    if (!m_writer.joinable())
        return;
    {
        const std::lock_guard lock(m_mutex);
        // Set under the mutex, so the writer can't check its condition, miss the change and then
        // sleep through the notification.
        m_closing = true;
    }
    m_changed.notify_all();
    m_writer.join();
}

void PdfFile::run()
{
    for (;;) {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return !m_jobs.empty() || m_closing; });
        // Reached only with the queue drained, so closing still writes the jobs queued before it.
        if (m_jobs.empty())
            return;
        const Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_changed.notify_all();
        // Compression runs without the lock, so the caller can queue the next page meanwhile.
        lock.unlock();
        try {
            append(job);
        } catch (...) {
            lock.lock();
            m_failure = std::current_exception();
            m_jobs.clear();
            m_changed.notify_all();
            return;
        }
    }
}

void PdfFile::begin(int number)
{
    if (number > static_cast<int>(m_offsets.size()))
        m_offsets.resize(static_cast<size_t>(number), 0);
    if (m_offsets[number - 1] != 0)
        throw std::logic_error("PDF object " + std::to_string(number) + " written twice");
    // Counted from the start of the file, across closed blocks. The header takes 15 bytes, so the
    // first object lies at 15 and 0 is free to mean unwritten.
    m_offsets[number - 1] = m_written + m_out.size();
    m_out += std::to_string(number);
    m_out += " 0 obj\n";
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

void PdfFile::append(const Job &job)
{
    if (!job.stream) {
        begin(job.number);
        m_out += job.body;
        m_out += "\nendobj\n";
        end();
        return;
    }
    // The fastest level: on text and drawing operators it packs about 15 %
    // looser than the default, in half the time.
    uLongf size = compressBound(static_cast<uLong>(job.body.size()));
    // Sized for the worst case; compress2 then sets `size` to the bytes really used, and only
    // those are appended.
    m_compressed.resize(size);
    if (compress2(reinterpret_cast<Bytef *>(m_compressed.data()), &size,
                  reinterpret_cast<const Bytef *>(job.body.data()), static_cast<uLong>(job.body.size()),
                  Z_BEST_SPEED) != Z_OK)
        throw std::runtime_error("cannot compress the PDF's content");
    begin(job.number);
    m_out += "<< /Length ";
    m_out += std::to_string(size);
    m_out += " /Filter /FlateDecode ";
    m_out += job.entries;
    m_out += ">>\nstream\n";
    m_out.append(m_compressed.data(), size);
    m_out += "\nendstream\nendobj\n";
    end();
}

std::string PdfFile::finish(int catalog, int info)
{
    stop();
    if (m_failure)
        std::rethrow_exception(m_failure);
    // Objects reserved after the highest one written get a 0 here too, so the loop below reports
    // them.
    m_offsets.resize(static_cast<size_t>(m_reserved), 0);
    const size_t table = m_written + m_out.size();
    m_out += "xref\n0 " + std::to_string(m_offsets.size() + 1) + "\n0000000000 65535 f \n";
    char entry[40];
    for (size_t index = 0; index < m_offsets.size(); ++index) {
        if (m_offsets[index] == 0)
            throw std::logic_error("PDF object " + std::to_string(index + 1) + " never written");
        // The format wants entries of exactly 20 bytes, hence the space before the newline: offset
        // 15 gives "0000000015 00000 n ".
        std::snprintf(entry, sizeof entry, "%010llu 00000 n \n",
                      static_cast<unsigned long long>(m_offsets[index]));
        m_out += entry;
    }
    m_out += "trailer\n<< /Size " + std::to_string(m_offsets.size() + 1) + " /Root " +
             std::to_string(catalog) + " 0 R /Info " + std::to_string(info) + " 0 R >>\nstartxref\n" +
             std::to_string(table) + "\n%%EOF\n";
    std::string file;
    file.reserve(m_written + m_out.size());
    // Each block is released once copied, so the blocks and the result don't both stay whole until
    // the end.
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
    // 12.5 becomes "12.50", then "12.5"; 3 becomes "3.00", then "3". A value such as -0.001 rounds
    // to minus zero and is replaced, so "-0" is not written.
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

void appendHex4(std::string &out, unsigned value)
{
    static const char kHex[] = "0123456789ABCDEF";
    for (int shift = 12; shift >= 0; shift -= 4)
        out += kHex[(value >> shift) & 0xF];
}

std::string pdfTextString(std::u16string_view text)
{
    std::string out = "<FEFF";
    for (const char16_t unit : text)
        appendHex4(out, unit);
    return out + '>';
}

} // namespace moravel

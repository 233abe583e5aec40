#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace moravel {

// A PDF file written object by object into memory: each object numbered when
// it is first referred to and written when its content is known, in any
// order; the cross-reference table and the trailer at the end. Streams are
// compressed, and everything appended to the file, on a thread of its own,
// in the order written: drawing the next page goes on meanwhile.
class PdfFile {
public:
    PdfFile();
    ~PdfFile();

    // A new object's number, to refer to it before it is written.
    int reserve();
    // Object `number` as `body`, a PDF value.
    void write(int number, std::string body);
    // Object `number` as a stream of `data`, compressed, its dictionary
    // holding `entries` besides its length and filter.
    void writeStream(int number, std::string data, std::string entries = {});

    // The whole file: every reserved object must have been written. A
    // failure of the writing thread is thrown here, or by the next write.
    std::string finish(int catalog, int info);

private:
    struct Job {
        int number;
        std::string body;
        std::string entries;
        bool stream;
    };

    void push(Job job);
    void stop();
    void run();
    // On the writing thread:
    void append(const Job &job);
    void begin(int number);
    void end();

    int m_reserved = 0;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Job> m_jobs;
    bool m_closing = false;
    std::exception_ptr m_failure;
    std::thread m_writer;

    // Owned by the writing thread until it ends.
    // The file so far: full blocks, then the one being written. A file of
    // hundreds of megabytes grown as one string would, at each doubling,
    // hold its old and its new copy at once.
    std::vector<std::string> m_blocks;
    size_t m_written = 0; // in the full blocks
    std::string m_out;
    std::vector<uint64_t> m_offsets; // by object number, from 1; 0 while unwritten
    std::string m_compressed;        // reused between streams
};

// `value` as a PDF number: at most two decimals, no trailing zeros.
void appendNumber(std::string &out, double value);

// `value` as four hex digits, as PDF strings and maps write a 16-bit code.
void appendHex4(std::string &out, unsigned value);

// `text` as a PDF text string, in UTF-16BE with its byte order mark.
std::string pdfTextString(std::u16string_view text);

} // namespace moravel

// vantrel-cli's standard output and standard error, written straight to their descriptors so
// that no failure goes unseen: a write to standard output that the system refuses (a full
// disk, /dev/full, a closed descriptor, a file size limit) throws a Failure with the
// system's reason at once, and the final close is checked too. A write to standard error
// that fails is let go: there is nowhere left to say so, and the exit status already tells.
#pragma once

#include <ostream>
#include <streambuf>
#include <string>

namespace vantrel {

// A buffered stream over a file descriptor.
class DescriptorBuffer final : public std::streambuf {
  public:
    // `name` names the stream in messages: "standard output". With `throwing`, a failed
    // write throws Failure("Unable to write to <name>. <reason>"); without, it is dropped.
    DescriptorBuffer(int fd, std::string name, bool throwing);
    ~DescriptorBuffer() override;
    DescriptorBuffer(const DescriptorBuffer&) = delete;
    DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;

    // Writes what is buffered and closes the descriptor, throwing as a write does; a
    // descriptor that was closed already is no failure when nothing was written to it.
    void close();

  protected:
    int_type overflow(int_type c) override;
    int sync() override;
    std::streamsize xsputn(const char* data, std::streamsize size) override;

  private:
    // Writes the buffer out; false when that failed and the failure was let go.
    bool drain();
    void failed(int error);

    int fd_;
    std::string name_;
    bool throwing_;
    bool wrote_ = false;
    bool broken_ = false;
    char buffer_[1 << 16];
};

// Takes each of descriptors 0 to 2 that is closed, so that no file the program opens can
// become its standard output; a closed standard output stays closed to writes. Called first.
void takeClosedStandardDescriptors();

// Standard output and standard error for the program's run.
class StandardStreams {
  public:
    StandardStreams();

    std::ostream& out() { return out_; }
    std::ostream& err() { return err_; }
    // Closes standard output and returns the run's exit status: `status`, or 2 when the
    // close failed, with the reason on standard error.
    int finish(int status);

  private:
    DescriptorBuffer outBuffer_;
    DescriptorBuffer errBuffer_;
    std::ostream out_;
    std::ostream err_;
};

} // namespace vantrel

// Runtime defaults compiled into every program of a build with ENABLE_SANITIZERS, so that ctest,
// a shell and a debugger run it alike. ASAN_OPTIONS and LSAN_OPTIONS given by the caller still
// override them.

// intercept_tls_get_addr=0: gcc 12's leak checker guesses the extent of a dynamically loaded
// library's thread-local block from the allocator of glibc 2.19-2.24: a block starting 16 bytes
// past a page boundary is taken to have a {size, start} header in front of it. glibc 2.25 and
// later take these blocks from plain malloc, so under AddressSanitizer those 16 bytes are the
// sanitizer's own chunk header (state, type, requested size, then thread and stack id), and the
// check at exit scans 32 GiB from an address near zero and dies with "Tracer caught signal 11"
// after every test passed, hiding any leak it would have reported. libjpeg's 8-byte block, made
// when a window decodes its emblem, lands there in some test programs: the sanitizer's heap sits
// at a fixed address and fills in a fixed order, so the place depends only on the allocations
// made before it (which locale glibc loads is enough to move it), not on the run or the kernel.
// Without the guess nothing is lost: glibc 2.36 blocks away from that offset get no extent from
// it anyway, and every block stays reachable as an allocation of the dynamic linker and through
// the runtime's own tls_get_addr suppression. Leaks of the program's own memory are still found.
extern "C" __attribute__((visibility("default"), used)) const char *__lsan_default_options()
{
    return "intercept_tls_get_addr=0";
}

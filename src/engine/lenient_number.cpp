/*
 * Turns typed text into a double and answers 0 when no number is found. A plain whole number takes
 * a short path; other text is scanned by hand for the bounds of its mantissa and exponent.
 * std::from_chars then converts exactly that range, and the sign is applied last. If the value is
 * out of range, the exponent kept from the scan and the place of the leading digit decide between
 * infinity and zero.
 */
#include "engine/lenient_number.h"

#include <charconv>
#include <cstddef>
#include <limits>
#include <system_error>

namespace vantorel {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && IsDigit(text[at])) ++at;
    return at;
}

// Decimal exponent of the leading significant digit of the mantissa text (digits and at most
// one point), e.g. "123.4" -> 2, "0.005" -> -3; used only to tell overflow from underflow.
long LeadingDigitExponent(std::string_view mantissa) {
    // For "0.005" the one integer digit gives exponent 0, and the three zeros lower it to -3
    // before the 5 is met.
    const std::size_t point = mantissa.find('.');
    const std::size_t integerDigits = point == std::string_view::npos ? mantissa.size() : point;
    long exponent = static_cast<long>(integerDigits) - 1;
    for (char c : mantissa) {
        if (c == '.') continue;
        if (c != '0') return exponent;
        --exponent;
    }
    return std::numeric_limits<long>::min();  // all zeros
}

}  // namespace

double ReadLenient(std::string_view text) {
    // An integer has no negative zero, so "-0" gets its sign back from the text.
    if (const std::optional<std::int64_t> whole = ReadPlainWholeNumber(text))
        return *whole == 0 && text.front() == '-' ? -0.0 : static_cast<double>(*whole);
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;

    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    const std::size_t mantissaStart = at;
    std::size_t end = SkipDigits(text, at);
    const bool integerDigits = end > at;
    if (end < text.size() && text[end] == '.') {
        const std::size_t fractionEnd = SkipDigits(text, end + 1);
        // A point needs a digit on at least one side: "5." and ".5" count, while a lone "." leaves
        // `end` at the start and reads as 0.
        if (integerDigits || fractionEnd > end + 1) end = fractionEnd;
    }
    if (end == mantissaStart) return 0;
    const std::size_t mantissaEnd = end;

    long exponent = 0;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t e = end + 1;
        bool negativeExponent = false;
        if (e < text.size() && (text[e] == '+' || text[e] == '-')) {
            negativeExponent = text[e] == '-';
            ++e;
        }
        const std::size_t digitsEnd = SkipDigits(text, e);
        if (digitsEnd > e) {
            // Stopping at 100000 bounds the exponent by 999999, so a long run of digits cannot
            // overflow it.
            for (std::size_t i = e; i < digitsEnd && exponent < 100000; ++i)
                exponent = exponent * 10 + (text[i] - '0');
            if (negativeExponent) exponent = -exponent;
            end = digitsEnd;
        }
    }

    // from_chars takes no leading '+', so it reads from the mantissa on; the sign is ours.
    double value = 0;
    const char* first = text.data() + mantissaStart;
    const auto [ptr, ec] = std::from_chars(first, text.data() + end, value,
                                           std::chars_format::general);
    // "1e400" gives 0 + 400 > 0, hence infinity; "1e-400" gives -400, hence 0.
    if (ec == std::errc::result_out_of_range) {
        const long magnitude =
            LeadingDigitExponent(text.substr(mantissaStart, mantissaEnd - mantissaStart));
        value = magnitude != std::numeric_limits<long>::min() && magnitude + exponent > 0
                    ? std::numeric_limits<double>::infinity()
                    : 0.0;
    } else if (ec != std::errc() || ptr != text.data() + end) {
        return 0;  // cannot happen for the prefix above; be safe rather than guess
    }
    return negative ? -value : value;
}

}  // namespace vantorel

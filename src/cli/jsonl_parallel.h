// SPDX-License-Identifier: MIT
#pragma once
// The JSON Lines loop with several workers: the same answers, in the same order, with the same
// exit status as AnswerJsonLines.

namespace vantorel::cli {

// The number of workers for `--jobs 0`: one per core this process may run on.
unsigned JobsForEveryCore();

// Answers every line of `input` on `output` with `jobs` workers (at least 1). Lines go to the
// workers in batches; the answers of a batch are written as soon as it and every batch before
// it are answered, so a script can still talk to the program line by line. A fixed number of
// batches is in flight, so memory stays bounded whatever the input. Returns 0 when every line
// was answered without an error, 1 otherwise (or when reading or writing fails).
int AnswerJsonLinesInParallel(int input, int output, unsigned jobs);

}  // namespace vantorel::cli

// SPDX-License-Identifier: MIT
#pragma once
// The JSON Lines loop over two file descriptors.

namespace vantorel::cli {

// Answers every line of `input` on `output`, in order, writing each batch of answers before
// reading further so that a script can talk to the program line by line. Returns 0 when every
// line was answered without an error, 1 otherwise (or when reading or writing fails).
int AnswerJsonLines(int input, int output);

}  // namespace vantorel::cli

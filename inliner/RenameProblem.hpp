// Renames the second problem of a pair, so that it can be written beside the first.
//
// A function symbol with the same name and arity in both is shared. Any other clash of a symbol, with a
// symbol or a variable, is settled by adding primes to the name in the second problem. Names are visited in
// ascending order, and two different names never become one.
#pragma once

#include <string>

#include "Data/Rewriting/Problem/Type.hpp"

namespace commutation {

/// The symbols that count for the renaming: the signature if there is one, else each occurrence in the rules.
rewriting::Signature<rewriting::Text> fsymbs(const rewriting::TextProblem& problem);

rewriting::TextProblem renameProblem(const rewriting::TextProblem& first, rewriting::TextProblem second);

/// `renameProblem` of two problem files. A file that cannot be read is reported, and an `IOError` thrown.
rewriting::TextProblem tavrelFile(const std::string& firstPath, const std::string& secondPath);

}  // namespace commutation

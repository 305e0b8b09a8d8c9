# Warnings are on for our own targets; CI builds keep them clean.
function(vexa_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()

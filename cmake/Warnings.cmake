# Warnings for our own code only; the engine's headers come in as system headers.
function(vte_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

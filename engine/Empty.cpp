// Keeps the game library non-empty before its folders have code.

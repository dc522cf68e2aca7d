#pragma once

// A Czech lower-case letter (code page 1250) to its capital; any other character unchanged.
char VelkePismeno(char ch);

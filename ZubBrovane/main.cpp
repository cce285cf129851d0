// Entry point of Zub Brovane.
int main()
{
    return 0;
}
